#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Animations/FadeInFadeOutConfig.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Game::LevelSystem {
class Level;
}

namespace Game::UISystem {

/// The level's kill count as a bar and "killed/total", faded in as a wave starts and out as it
/// ends. It fills through "_FillAmount" of its own copy of the fill image's material (a new
/// "UI/Fill" material when the image has none), and while it fades it hands the group's alpha to
/// that material as "_CanvasGroupAlpha". Kept in the in-level panel but dormant: nothing
/// subscribes it, so its handlers run only when called.
class WaveProgressBar final : public Engine::Component {
public:
    /// Changes of the fill smaller than this are not animated.
    static constexpr float kMinProgressStep = 0.01f;
    static constexpr float kFillDuration = 0.2f;

    void Initialize() {}
    void Dispose() {}

    void OnSendCurrentLevelData(LevelSystem::Level* level);
    void OnWaveStart(int waveCount);
    void OnWaveEnd();
    void OnLevelStart();
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnEnemyKilled(glm::vec3 position);

    /// The material the bar fills through, made on first use.
    Engine::Material& FillMaterial();
    bool IsInFadeAnimation() const { return _isInFadeAnimation; }

    static void Describe(Engine::Serialization::TypeBuilder<WaveProgressBar>& type);

protected:
    void LateUpdate() override;

private:
    void UpdateLabel();
    void UpdateProgress();

    Engine::Ref<Engine::UI::Image> _fillImage;
    Engine::Ref<Engine::UI::Text> _label;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<FadeInFadeOutConfig> _fadeInFadeOutConfig;
    std::unique_ptr<Engine::Material> _material;
    int _killedEnemyCount = 0;
    int _totalEnemyCount = 0;
    float _lastProgress = 0.0f;
    bool _isInFadeAnimation = false;
};

} // namespace Game::UISystem
