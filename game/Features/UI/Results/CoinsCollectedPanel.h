#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/UI/Results/FirstTutorial.h"
#include "game/Features/UI/Rewarded/RewardedVideoOffer.h"

namespace Game::UISystem {

/// The result of a level, won or lost (a win with its caption and a burst of confetti): the coins
/// collected in it and three ways on. Home banks them and goes back to the menus; double banks
/// twice as many, but only once a rewarded video has granted its reward (a video that fails or is
/// closed early pays nothing and leaves the panel open, and the button is hidden while no video is
/// ready); retry plays the level again with the coins still pending. Every way closes the panel,
/// which saves the record. While the first tutorial runs, the panel is one of its steps and the
/// video is not offered.
class CoinsCollectedPanel final : public Engine::Component {
public:
    /// Fills the references that reach across templates from the scene; a missing one is reported.
    void FindReferences();

    void Open(bool isWon);
    void Home();
    void DoubleCoins();
    void Retry();
    void Close();
    /// Opened and not yet answered.
    bool IsOpen() const { return _isOpen; }

    /// The first tutorial, which the panel moves on; none until the tutorial is there.
    void SetTutorialManager(FirstTutorialRef tutorial) { _tutorialManager = tutorial; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinsCollectedPanel>& type);

protected:
    void Update() override;

private:
    void AddCoinsAndClose();
    CurrencySystem::CoinManager* Coins() const;

    Engine::Ref<Engine::UI::Image> _background;
    Engine::Ref<Engine::Transform> _view;
    Engine::Ref<Engine::UI::Text> _coinsText;
    Engine::Ref<Engine::UI::Text> _levelWinText;
    Engine::Ref<Engine::UI::Button> _rewardedButton;
    Engine::Ref<Engine::UI::UIParticleBurst> winParticle; // thrown up after a win
    float _openDuration = 0.35f;
    float _closeDuration = 0.35f;
    FirstTutorialRef _tutorialManager;
    Engine::Ref<DB::LocalDB> _localDB;
    Engine::Ref<CurrencySystem::CoinSystemBehaviour> _coinSystemBehaviour;
    bool _isOpen = false;
    RewardedVideoOffer _doubleCoins;
};

} // namespace Game::UISystem
