/*
 * Drives the wave label: loading a wave shows the object, writes its number and starts a pop whose
 * completion hides it again, while a lost level hides it at once.
 */
#include "game/Features/UI/Game/WaveLabel.h"

#include "engine/core/GameObject.h"
#include "game/Features/UI/Animations/ConfigOrDefault.h"
#include "game/Features/UI/Animations/LabelAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

#include <string>

namespace Game::UISystem {

void WaveLabel::OnWaveLoad(int currentWaveIndex) {
    SetActiveIfNeeded(GetGameObject(), true);
    if (auto* text = _text.Get()) text->SetText("WAVE " + std::to_string(currentWaveIndex + 1));
    // Without the group or the rectangle there is no pop, so the label stays shown until
    // OnLevelLose hides it.
    if (!_canvasGroup || !_rectTransform) return;
    const Engine::Ref<Engine::GameObject> label(GetGameObject());
    // The reset stops an unfinished pop without its completion, which would otherwise hide the
    // label in the middle of the new wave's pop.
    LabelAnimationUtility::FadeInMoveUpFadeOut(*_canvasGroup, *_rectTransform, ConfigOrDefault(_fadeInMoveUpFadeOutConfig),
                                               [label] {
                                                   if (auto* object = label.Get()) SetActiveIfNeeded(*object, false);
                                               },
                                               true);
}

void WaveLabel::OnLevelLose(bool) { SetActiveIfNeeded(GetGameObject(), false); }

void WaveLabel::Describe(Engine::Serialization::TypeBuilder<WaveLabel>& type) {
    type.Field("_text", &WaveLabel::_text);
    type.Field("_canvasGroup", &WaveLabel::_canvasGroup);
    type.Field("_rectTransform", &WaveLabel::_rectTransform);
    type.Field("_fadeInMoveUpFadeOutConfig", &WaveLabel::_fadeInMoveUpFadeOutConfig);
}

} // namespace Game::UISystem
