#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/UI/Animations/FadeInMoveUpFadeOutConfig.h"

namespace Game::UISystem {

/// The "WAVE 2" label that rises and fades as a wave is loaded. Kept in the in-level panel but
/// dormant: nothing subscribes it (the tab bar's title counts the waves), so its handlers run only
/// when called.
class WaveLabel final : public Engine::Component {
public:
    void Initialize() {}
    void Dispose() {}

    /// Shows "WAVE " and the wave's number counted from 1, rising and fading; hidden when it faded.
    void OnWaveLoad(int currentWaveIndex);
    void OnLevelLose(bool isLoseFromManualLeaveGame);

    static void Describe(Engine::Serialization::TypeBuilder<WaveLabel>& type);

private:
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<FadeInMoveUpFadeOutConfig> _fadeInMoveUpFadeOutConfig;
};

} // namespace Game::UISystem
