#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/GlobalPopups/IGlobalPopup.h"

#include <functional>
#include <string>

namespace Game::UISystem {

/// A question with two answers, each bound to an action. A click closes the popup first, then
/// runs its answer's action. Each opening is answered once: the first click stops both buttons
/// and clears both actions, so a second tap while the popup fades out runs nothing.
class TwoOptionsPopup final : public Engine::Component, public IGlobalPopup {
public:
    void Open(const std::string& title, const std::string& buttonText1, const std::string& buttonText2,
              std::function<void()> button1Action, std::function<void()> button2Action);
    void Open() override;
    void Close() override;
    /// Opened and not closed since.
    bool IsOpen() const { return _isOpen; }
    void Button1_Click();
    void Button2_Click();

    static void Describe(Engine::Serialization::TypeBuilder<TwoOptionsPopup>& type);

private:
    void Answer(std::function<void()> TwoOptionsPopup::*chosen);
    void SetButtonsInteractable(bool value);

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _popupView;
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::Text> _buttonText1;
    Engine::Ref<Engine::UI::Text> _buttonText2;
    Engine::Ref<Engine::UI::Button> _button1;
    Engine::Ref<Engine::UI::Button> _button2;
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    std::function<void()> _button1Action;
    std::function<void()> _button2Action;
    bool _isOpen = false;
};

} // namespace Game::UISystem
