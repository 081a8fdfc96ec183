#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Features/PowerupSystem/PowerupSelector.h"
#include "game/Features/UI/Powerups/PowerupCard.h"

#include <optional>
#include <vector>

namespace Game::UISystem {

/// Three powerup offers between two waves, drawn by the selector. Nothing in the game initialises
/// it yet, so it never opens in play; once initialised, each show event opens it half a second
/// later (a newer show event replaces a pending one), a bought offer is the pick that closes it,
/// a refused one keeps it open and says why, and a lost level closes it without a close event.
class PowerupsBetweenWavesPopup final : public Engine::Component {
public:
    /// Seconds of game time between the show event and the opening.
    static constexpr float kOpeningDelay = 0.5f;
    static constexpr float kBackgroundAlpha = 0.75f;

    void Initialize();
    void Dispose();
    void Close();

    static void Describe(Engine::Serialization::TypeBuilder<PowerupsBetweenWavesPopup>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnUpgradeBetweenWavesPopup();
    Engine::Task OpenAfterDelay(Engine::CancellationToken token);
    void FillCards();
    void OnPowerup(PowerupSystem::Powerup* powerup, int selectedProp);
    void OnPurchaseRefused(PowerupSystem::PowerupPurchase outcome);
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnLevelLoad(int timelineIndex, int levelIndex);
    void ShowMessage(const std::string& text);

    Engine::Ref<PowerupSystem::PowerupSelector> _powerupSelector;
    std::vector<Engine::Ref<PowerupCard>> _powerupCards;
    Engine::Ref<Engine::UI::RectTransform> _popup;
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    /// Says why an offer was not bought.
    Engine::Ref<Engine::UI::Text> _messageText;
    /// The pending opening's; replaced (after cancelling it) by every show event.
    std::optional<Engine::CancellationSource> _cts;
    bool _canContinueToNextWave = true;
    bool _initialized = false;
};

} // namespace Game::UISystem
