#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/PointerHandlers.h"
#include "game/Features/UI/Animations/ButtonAnimatorConfig.h"

namespace Game::UISystem {

/// A button's feel under a finger: it shrinks as it is pressed, with the click sound and a light
/// vibration, and grows back when let go. It follows the pointer, not the click, so a locked
/// button still answers the touch.
class ButtonAnimator final : public Engine::Component,
                             public Engine::UI::IPointerDownHandler,
                             public Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& event) override;
    void OnPointerUp(const Engine::UI::PointerEventData& event) override;

    static void Describe(Engine::Serialization::TypeBuilder<ButtonAnimator>& type) {
        type.Field("_config", &ButtonAnimator::_config);
    }

private:
    Engine::Ref<ButtonAnimatorConfig> _config;
};

} // namespace Game::UISystem
