#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"

#include <functional>
#include <string>

namespace Game::UISystem {

/// A title and a message, closed by the player or, when given a wait, by itself after that many
/// seconds of game time. A close runs the action given with the opening, once, before the popup
/// starts to go. A timed close belongs to its opening: a popup closed and opened again meanwhile
/// is not closed early by the older timer.
class InfoPopup final : public Engine::Component, public IGlobalPopup {
public:
    /// Shows the texts and opens; closes itself after `waitTime` seconds when that is above zero.
    void Open(const std::string& title, const std::string& context, float waitTime,
              std::function<void()> additionalOperationOnClose);
    /// The same without a timer; `waitForCompletion` is kept for its caller and never run.
    void Open(const std::string& title, const std::string& context, std::function<Engine::Task()> waitForCompletion,
              std::function<void()> additionalOperationOnClose);
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }
    void ClearOnCloseEvents() { _additionalOperationOnClose = nullptr; }

    static void Describe(Engine::Serialization::TypeBuilder<InfoPopup>& type);

private:
    void Show(const std::string& title, const std::string& context, std::function<void()> onClose);
    Engine::Task CloseAfter(float waitTime, Engine::CancellationToken opening);

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _informationText;
    Engine::Ref<Engine::UI::Text> _titleText;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    std::function<void()> _additionalOperationOnClose;
    Engine::CancellationSource _timedClose;
    bool _isOpen = false;
};

} // namespace Game::UISystem
