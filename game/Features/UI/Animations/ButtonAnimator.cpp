/*
 * Turns presses and releases of the pointer into scale tweens on the component's own transform.
 * Sizes, durations and eases come from the assigned config or, when there is none, from the shared
 * defaults.
 */
#include "game/Features/UI/Animations/ButtonAnimator.h"

#include "engine/tween/TransformTweens.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/UI/Animations/ConfigOrDefault.h"

namespace Game::UISystem {

void ButtonAnimator::OnPointerDown(const Engine::UI::PointerEventData&) {
    const ButtonAnimatorConfig& config = ConfigOrDefault(_config);
    Engine::Tweening::Scale(GetTransform(), config.ScaleDownSize, config.ScaleDownDuration).SetEase(config.ScaleDownEase);
    if (Main::AudioManager* audio = Main::AudioManager::Instance()) audio->PlayButtonClick();
    Main::Vibration::VibrateButtonClick();
}

void ButtonAnimator::OnPointerUp(const Engine::UI::PointerEventData&) {
    const ButtonAnimatorConfig& config = ConfigOrDefault(_config);
    // The release goes to a fixed scale of 1, so the button is expected to rest at 1.
    Engine::Tweening::Scale(GetTransform(), 1.0f, config.ScaleUpDuration).SetEase(config.ScaleUpEase);
}

} // namespace Game::UISystem
