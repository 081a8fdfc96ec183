/*
 * Gives the interface's classes the names by which documents refer to them. One function makes all
 * the entries, in groups that follow the parts of the interface: AddComponent for what sits on an
 * object, AddAsset for data that components refer to. The names have to be in the registry before
 * a document that uses them is read, so this comes ahead of BuildInterface and its templates.
 * UISystemBehaviour is not among them, since BuildInterface adds it to its object in code.
 */
#include "game/Features/UI/Src/InterfaceTypes.h"

#include "engine/serialization/TypeRegistry.h"
#include "game/Features/PowerupSystem/Powerup.h"
#include "game/Features/PowerupSystem/PowerupData.h"
#include "game/Features/PowerupSystem/PowerupSelector.h"
#include "game/Features/TutorialSystem/HandAnimation.h"
#include "game/Features/TutorialSystem/TutorialManager.h"
#include "game/Features/UI/Animations/ButtonAnimator.h"
#include "game/Features/UI/Animations/ButtonAnimatorConfig.h"
#include "game/Features/UI/Animations/FadeInFadeOutConfig.h"
#include "game/Features/UI/Animations/FadeInMoveUpFadeOutConfig.h"
#include "game/Features/UI/Animations/MoveConfig.h"
#include "game/Features/UI/Animations/ScaleMoveConfig.h"
#include "game/Features/UI/Animations/SlideConfig.h"
#include "game/Features/UI/Game/GamePanel.h"
#include "game/Features/UI/Game/WaveLabel.h"
#include "game/Features/UI/Game/WaveProgressBar.h"
#include "game/Features/UI/GlobalPopups/BundleShopPopup.h"
#include "game/Features/UI/GlobalPopups/CoinOfferPanel.h"
#include "game/Features/UI/GlobalPopups/CoinShopPopup.h"
#include "game/Features/UI/GlobalPopups/ExchangePopup.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/IAPCoinOffersPopup.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"
#include "game/Features/UI/Headstart/HeadstartPopup.h"
#include "game/Features/UI/Home/HomePanel.h"
#include "game/Features/UI/Particles/UIConfettiManager.h"
#include "game/Features/UI/Powerups/PowerupCard.h"
#include "game/Features/UI/Powerups/PowerupsBetweenWavesPopup.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"
#include "game/Features/UI/Results/LevelLosePanel.h"
#include "game/Features/UI/Results/LevelWinPanel.h"
#include "game/Features/UI/Review/ReviewPrompt.h"
#include "game/Features/UI/Review/ReviewService.h"
#include "game/Features/UI/Rewarded/RwPopup.h"
#include "game/Features/UI/Settings/SettingsPopup.h"
#include "game/Features/UI/Settings/Switch.h"
#include "game/Features/UI/Shop/GemBundle.h"
#include "game/Features/UI/Shop/PurchasableProduct.h"
#include "game/Features/UI/Shop/ShopBundleBehaviour.h"
#include "game/Features/UI/Shop/ShopItem.h"
#include "game/Features/UI/Shop/ShopManager.h"
#include "game/Features/UI/Shop/ShopPanel.h"
#include "game/Features/UI/Splash/SplashPanel.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/Timeline/AgeUI.h"
#include "game/Features/UI/Timeline/TimelinePopup.h"
#include "game/Features/UI/Timeline/UILineRenderer.h"
#include "game/Features/UI/TopBar/CoinLabel.h"
#include "game/Features/UI/TopBar/SettingsButton.h"
#include "game/Features/UI/Upgrade/BaseCard.h"
#include "game/Features/UI/Upgrade/EnergyCard.h"
#include "game/Features/UI/Upgrade/HeroCard.h"
#include "game/Features/UI/Upgrade/Src/EnergyPanel.h"
#include "game/Features/UI/Upgrade/Src/UpgradeCard.h"
#include "game/Features/UI/Upgrade/TrapCard.h"
#include "game/Features/UI/Upgrade/UpgradePanel.h"
#include "game/Features/UI/Upgrade/UpgradeRedDot.h"
#include "game/GeneralComponents/ResponsiveTextImage.h"

namespace Game::UISystem {

// Each string is the class name without its namespace, and each is used once. The string is what
// documents spell: a class can move to another namespace with no document touched, but a changed
// string leaves documents with the old name behind. A new class therefore needs a name that no
// entry here has, even if its namespace differs.
void RegisterInterfaceTypes(Engine::Serialization::TypeRegistry& types) {
    // How the interface animates.
    types.AddAsset<ButtonAnimatorConfig>("ButtonAnimatorConfig");
    types.AddAsset<FadeInFadeOutConfig>("FadeInFadeOutConfig");
    types.AddAsset<FadeInMoveUpFadeOutConfig>("FadeInMoveUpFadeOutConfig");
    types.AddAsset<MoveConfig>("MoveConfig");
    types.AddAsset<ScaleMoveConfig>("ScaleMoveConfig");
    // ShopPanel refers to one through its _slideConfig field and passes it to SlideScreen on each
    // tab change.
    types.AddAsset<SlideConfig>("SlideConfig");
    // The one component of this group: it goes on an object, while the six configurations above
    // are assets.
    types.AddComponent<ButtonAnimator>("ButtonAnimator");

    // The screens, the tab bar and the splash.
    types.AddComponent<HomePanel>("HomePanel");
    // A document may leave out both of its transforms, as Initialize then finds them itself, but
    // not the slide configuration, which nothing there fills in.
    types.AddComponent<ShopPanel>("ShopPanel");
    // The header is TabNavigator.h, but the class and the name documents use both end in Panel.
    types.AddComponent<TabNavigatorPanel>("TabNavigatorPanel");
    // This class lives in Game::UI, beside this namespace rather than in it, hence the prefix; the
    // registered name leaves it out.
    types.AddComponent<UI::SplashPanel>("SplashPanel");
    types.AddComponent<ResponsiveTextImage>("ResponsiveTextImage");

    // The in-level panel and the top bar.
    types.AddComponent<GamePanel>("GamePanel");
    types.AddComponent<WaveLabel>("WaveLabel");
    types.AddComponent<WaveProgressBar>("WaveProgressBar");
    types.AddComponent<CoinLabel>("CoinLabel");
    types.AddComponent<SettingsButton>("SettingsButton");
    // The leading :: picks the class from the global namespace, as it does for Switch and
    // EnergyPanel below. ShopManager is global as well and is found without it.
    types.AddComponent<::HeadstartPopup>("HeadstartPopup");

    // The panels over a level's end and the settings.
    types.AddComponent<CoinsCollectedPanel>("CoinsCollectedPanel");
    types.AddComponent<LevelWinPanel>("LevelWinPanel");
    types.AddComponent<LevelLosePanel>("LevelLosePanel");
    // One component serves as both the settings and the in-level menu. OpenPopups tells the two
    // faces apart as SettingsPopup and GameMenu, but a document has just this name for it.
    types.AddComponent<SettingsPopup>("SettingsPopup");
    types.AddComponent<::Switch>("Switch");
    types.AddComponent<RwPopup>("RwPopup");

    // The upgrade screen and its cards, and the level's energy bar and card row.
    types.AddComponent<UpgradePanel>("UpgradePanel");
    types.AddComponent<TrapCard>("TrapCard");
    types.AddComponent<BaseCard>("BaseCard");
    types.AddComponent<EnergyCard>("EnergyCard");
    types.AddComponent<HeroCard>("HeroCard");
    types.AddComponent<UpgradeRedDot>("UpgradeRedDot");
    // Listed with the upgrade cards, yet BuildInterface places its template under the in-level
    // panel, so it shows and hides with that panel and not with the upgrade screen.
    types.AddComponent<::EnergyPanel>("EnergyPanel");
    // The nested namespace is spelled out because nothing here brings it in; the registered name
    // stays as short as the others.
    types.AddComponent<Features::UI::Upgrade::Src::UpgradeCard>("UpgradeCard");

    // The global popups.
    types.AddComponent<GlobalPopupController>("GlobalPopupController");
    types.AddComponent<InfoPopup>("InfoPopup");
    types.AddComponent<TwoOptionsPopup>("TwoOptionsPopup");
    types.AddComponent<ExchangePopup>("ExchangePopup");

    // The ages popup.
    types.AddComponent<TimelinePopup>("TimelinePopup");
    types.AddComponent<AgeUI>("AgeUI");
    types.AddComponent<UILineRenderer>("UILineRenderer");

    // The tutorial.
    types.AddComponent<TutorialSystem::TutorialManager>("TutorialManager");
    types.AddComponent<TutorialSystem::HandAnimation>("HandAnimation");

    // The shop: its offers and their cards, the coin popups, the confetti.
    types.AddComponent<ShopManager>("ShopManager");
    // ShopManager lists these cards in _gemBundles and the ones of the next type in _bundles. The
    // order in those lists matters: the first remote record goes to the first card, the second to
    // the second.
    types.AddComponent<Shop::GemBundle>("GemBundle");
    types.AddComponent<Shop::ShopBundleBehaviour>("ShopBundleBehaviour");
    types.AddComponent<Shop::PurchasableProduct>("PurchasableProduct");
    types.AddComponent<ShopItem>("ShopItem");
    // This popup, the bundle shop, the coin offers and the review prompt each have a template of
    // their own, which BuildInterface registers with the GlobalPopupController.
    types.AddComponent<CoinShopPopup>("CoinShopPopup");
    types.AddComponent<BundleShopPopup>("BundleShopPopup");
    types.AddComponent<CoinOfferPanel>("CoinOfferPanel");
    types.AddComponent<IAPCoinOffersPopup>("IAPCoinOffersPopup");
    // From Game::UI, like the splash.
    types.AddComponent<UI::UIConfettiManager>("UIConfettiManager");

    // The review prompt.
    types.AddComponent<ReviewPrompt>("ReviewPrompt");
    types.AddComponent<ReviewService>("ReviewService");

    // The powerups between waves.
    types.AddAsset<PowerupSystem::PowerupData>("PowerupData");
    // PowerupData above is an asset that holds values, while this and the three after it are
    // components.
    types.AddComponent<PowerupSystem::Powerup>("Powerup");
    types.AddComponent<PowerupSystem::PowerupSelector>("PowerupSelector");
    types.AddComponent<PowerupCard>("PowerupCard");
    types.AddComponent<PowerupsBetweenWavesPopup>("PowerupsBetweenWavesPopup");
}

} // namespace Game::UISystem
