#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"

#include <functional>
#include <string>

namespace Game::UISystem {

/// A title with one confirming action: the confirm button runs the action, then closes.
class ExchangePopup final : public Engine::Component, public IGlobalPopup {
public:
    void Open(const std::string& title, std::function<void()> onExchange);
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }
    void Exchange();

    static void Describe(Engine::Serialization::TypeBuilder<ExchangePopup>& type);

private:
    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _title;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    std::function<void()> _onExchange;
    bool _isOpen = false;
};

} // namespace Game::UISystem
