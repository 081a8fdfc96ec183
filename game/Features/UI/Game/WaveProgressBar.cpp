/*
 * Turns level, wave and kill events into a counter label and an animated shader fill. New level
 * data, a level start and each kill change the counters and then refresh label and fill, while the
 * wave handlers only show, fade and hide the group. The fill tween and LateUpdate write to one
 * material, which FillMaterial makes on first use. Fade and tween callbacks can run after the call
 * that started them, so they hold Refs and check them before touching the bar or its material.
 */
#include "game/Features/UI/Game/WaveProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/UI/Animations/ConfigOrDefault.h"
#include "game/Features/UI/Animations/ProgressBarAnimationUtility.h"
#include "game/Features/UI/Src/ActiveState.h"

#include <cmath>
#include <string>

namespace Game::UISystem {

namespace {

// The static local looks the name up on the first call only, so the tween can ask for the id at
// every step without a new lookup.
int FillAmountId() {
    static const int id = Engine::Shader::PropertyToID("_FillAmount");
    return id;
}

int CanvasGroupAlphaId() {
    static const int id = Engine::Shader::PropertyToID("_CanvasGroupAlpha");
    return id;
}

} // namespace

// Cloning keeps this bar's fill and alpha off the authored material, which other images may share.
// The bar owns the result and the image is handed only a raw pointer to it. Without an image a
// material is still made, so the returned reference is valid either way.
Engine::Material& WaveProgressBar::FillMaterial() {
    if (!_material) {
        Engine::UI::Image* image = _fillImage.Get();
        const Engine::Material* authored = image ? image->GetMaterial() : nullptr;
        _material = authored ? authored->Clone() : Engine::Material::Create(Engine::ShaderNames::kUIFill);
        if (image) image->SetMaterial(_material.get());
    }
    return *_material;
}

// A null level counts as zero enemies, which gives the label "0/0" and an empty bar.
void WaveProgressBar::OnSendCurrentLevelData(LevelSystem::Level* level) {
    _killedEnemyCount = 0;
    _totalEnemyCount = level ? level->GetTotalEnemyCount() : 0;
    UpdateLabel();
    UpdateProgress();
}

// The object is activated first because the previous OnWaveEnd may have left it inactive. The flag
// stays up until the fade's callback clears it, and LateUpdate copies the alpha for that long.
void WaveProgressBar::OnWaveStart(int) {
    SetActiveIfNeeded(GetGameObject(), true);
    _isInFadeAnimation = true;
    if (!_canvasGroup) return;
    const Engine::Ref<WaveProgressBar> self(*this);
    ProgressBarAnimationUtility::FadeIn(*_canvasGroup, ConfigOrDefault(_fadeInFadeOutConfig),
                                        [self] {
                                            if (auto* bar = self.Get()) bar->_isInFadeAnimation = false;
                                        },
                                        true);
}

// Deactivation waits for the fade's callback; done here at once, it would hide the bar before the
// fade could be seen.
void WaveProgressBar::OnWaveEnd() {
    _isInFadeAnimation = true;
    if (!_canvasGroup) return;
    const Engine::Ref<WaveProgressBar> self(*this);
    ProgressBarAnimationUtility::FadeOut(*_canvasGroup, ConfigOrDefault(_fadeInFadeOutConfig),
                                         [self] {
                                             if (auto* bar = self.Get()) {
                                                 SetActiveIfNeeded(bar->GetGameObject(), false);
                                                 bar->_isInFadeAnimation = false;
                                             }
                                         },
                                         false);
}

// Only the kills are reset: the total stays as OnSendCurrentLevelData last set it.
void WaveProgressBar::OnLevelStart() {
    _killedEnemyCount = 0;
    UpdateProgress();
    UpdateLabel();
}

void WaveProgressBar::OnLevelLose(bool) { SetActiveIfNeeded(GetGameObject(), false); }

void WaveProgressBar::OnEnemyKilled(glm::vec3) {
    ++_killedEnemyCount;
    UpdateLabel();
    UpdateProgress();
}

void WaveProgressBar::UpdateLabel() {
    if (auto* label = _label.Get())
        label->SetText(std::to_string(_killedEnemyCount) + "/" + std::to_string(_totalEnemyCount));
}

void WaveProgressBar::UpdateProgress() {
    // The casts avoid integer division: 3 kills of 12 give 0.25, not 0. A total of zero gives an
    // empty bar instead of a division by zero.
    const float progress =
        _totalEnemyCount > 0 ? static_cast<float>(_killedEnemyCount) / static_cast<float>(_totalEnemyCount) : 0.0f;
    // The comparison is with the last animated target, not the last kill, so skipped steps add up.
    // With 400 enemies a kill is worth 0.0025; the first four are skipped and the fifth, at
    // 0.0125, starts a tween.
    if (std::abs(progress - _lastProgress) <= kMinProgressStep) return;
    Engine::Material& material = FillMaterial();
    const Engine::Ref<Engine::Material> fill(material);
    // The start value is captured by copy because _lastProgress moves on to the new target just
    // below, before the tween has finished.
    Engine::Tweening::To<float>(
        GetScene().System<Engine::Tweening::TweenManager>(), [from = _lastProgress] { return from; },
        [fill](const float& amount) {
            if (Engine::Material* m = fill.Get()) m->SetFloat(FillAmountId(), amount);
        },
        progress, kFillDuration)
        .SetTarget(*this);
    _lastProgress = progress;
}

void WaveProgressBar::LateUpdate() {
    if (_isInFadeAnimation && _canvasGroup) FillMaterial().SetFloat(CanvasGroupAlphaId(), _canvasGroup->Alpha());
}

void WaveProgressBar::Describe(Engine::Serialization::TypeBuilder<WaveProgressBar>& type) {
    type.Field("_fillImage", &WaveProgressBar::_fillImage);
    type.Field("_label", &WaveProgressBar::_label);
    type.Field("_canvasGroup", &WaveProgressBar::_canvasGroup);
    type.Field("_fadeInFadeOutConfig", &WaveProgressBar::_fadeInFadeOutConfig);
}

} // namespace Game::UISystem
