#include "game/Features/UI/Src/InterfaceScene.h"

#include "engine/core/Scene.h"
#include "game/Features/TutorialSystem/TutorialManager.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/IAPCoinOffersPopup.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"
#include "game/Features/UI/Results/LevelLosePanel.h"
#include "game/Features/UI/Results/LevelWinPanel.h"
#include "game/Features/UI/Review/ReviewPrompt.h"
#include "game/Features/UI/Settings/SettingsPopup.h"
#include "game/Features/UI/Shop/ShopManager.h"
#include "game/Features/UI/Src/UISystemBehaviour.h"
#include "game/Features/UI/TopBar/SettingsButton.h"
#include "game/GameAssets.h"

namespace Game::UISystem {

namespace {

// Fills the references of the scene's component of type T that reach across templates.
template <class T>
void FindReferencesOf(Engine::Scene& scene) {
    if (T* component = scene.FindObjectOfType<T>(true)) component->FindReferences();
}

// A popup of its own template, placed under the popups' canvas and registered with its controller.
void PlacePopup(Engine::Scene& scene, std::string_view path, Engine::GameObject& popupCanvas) {
    Engine::GameObject* popup = InstantiateTemplate(scene, path, &popupCanvas);
    auto* controller = popupCanvas.GetComponent<GlobalPopupController>();
    if (popup && controller) controller->Register(popup->GetTransform());
}

} // namespace

void BuildInterface(Engine::Scene& scene) {
    if (Engine::GameObject* canvas = InstantiateTemplate(scene, "ui/MainCanvas.json")) {
        InstantiateTemplate(scene, "ui/home/HomePanel.json", canvas);
        InstantiateTemplate(scene, "ui/upgrade/UpgradePanel.json", canvas);
        InstantiateTemplate(scene, "ui/shop/ShopPanel.json", canvas);
        InstantiateTemplate(scene, "ui/tabs/TabNavigator.json", canvas);
        // The level's energy bar and card row show and hide with the in-level panel.
        if (Engine::GameObject* game = InstantiateTemplate(scene, "ui/game/GamePanel.json", canvas))
            InstantiateTemplate(scene, "ui/upgrade/EnergyPanel.json", game);
        InstantiateTemplate(scene, "ui/topbar/TopBar.json", canvas);
    }
    if (Engine::GameObject* panels = InstantiateTemplate(scene, "ui/popups/PanelCanvas.json")) {
        InstantiateTemplate(scene, "ui/results/CoinsCollectedPanel.json", panels);
        InstantiateTemplate(scene, "ui/results/LevelWinPanel.json", panels);
        InstantiateTemplate(scene, "ui/results/LevelLosePanel.json", panels);
        InstantiateTemplate(scene, "ui/settings/SettingsPopup.json", panels);
        InstantiateTemplate(scene, "ui/rewarded/RwPopup.json", panels);
    }
    if (Engine::GameObject* popups = InstantiateTemplate(scene, "ui/popups/PopupCanvas.json")) {
        // The ages list and its view: the view opens over the screens, like a popup.
        InstantiateTemplate(scene, "ages/TimelineManager.json", popups);
        // The shop's popups come after it: an evolve short of gold opens the coin offers over it.
        PlacePopup(scene, "ui/shop/CoinShopPopup.json", *popups);
        PlacePopup(scene, "ui/shop/BundleShopPopup.json", *popups);
        PlacePopup(scene, "ui/shop/IAPCoinOffersPopup.json", *popups);
        PlacePopup(scene, "ui/review/ReviewPrompt.json", *popups);
        // Nothing opens the powerups yet. The confetti goes last, over the popups it celebrates.
        InstantiateTemplate(scene, "ui/powerups/PowerupsBetweenWavesPopup.json", popups);
        InstantiateTemplate(scene, "ui/shop/UIConfetti.json", popups);
    }
    InstantiateTemplate(scene, "ui/splash/Splash.json");
    // Its mask and hands draw over every screen and popup, the buttons it lifts over its mask.
    if (Engine::GameObject* tutorial = InstantiateTemplate(scene, "ui/tutorial/Tutorial.json"))
        if (auto* manager = tutorial->GetComponent<TutorialSystem::TutorialManager>()) manager->FindReferences();
    FindReferencesOf<CoinsCollectedPanel>(scene);
    FindReferencesOf<LevelWinPanel>(scene);
    FindReferencesOf<LevelLosePanel>(scene);
    FindReferencesOf<SettingsPopup>(scene);
    FindReferencesOf<SettingsButton>(scene);
    FindReferencesOf<ShopManager>(scene);
    FindReferencesOf<IAPCoinOffersPopup>(scene);
    FindReferencesOf<ReviewPrompt>(scene);
    scene.CreateObject("UISystem").AddComponent<UISystemBehaviour>().FindReferences();
}

} // namespace Game::UISystem
