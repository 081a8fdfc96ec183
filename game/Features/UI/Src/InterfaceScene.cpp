#include "game/Features/UI/Src/InterfaceScene.h"

#include "engine/core/Scene.h"
#include "game/Features/UI/Src/UISystemBehaviour.h"
#include "game/GameAssets.h"

namespace Game::UISystem {

void BuildInterface(Engine::Scene& scene) {
    if (Engine::GameObject* canvas = InstantiateTemplate(scene, "ui/MainCanvas.json")) {
        InstantiateTemplate(scene, "ui/home/HomePanel.json", canvas);
        InstantiateTemplate(scene, "ui/shop/ShopPanel.json", canvas);
        InstantiateTemplate(scene, "ui/tabs/TabNavigator.json", canvas);
        InstantiateTemplate(scene, "ui/game/GamePanel.json", canvas);
        InstantiateTemplate(scene, "ui/topbar/TopBar.json", canvas);
    }
    InstantiateTemplate(scene, "ui/popups/PopupCanvas.json");
    InstantiateTemplate(scene, "ui/splash/Splash.json");
    scene.CreateObject("UISystem").AddComponent<UISystemBehaviour>().FindReferences();
}

} // namespace Game::UISystem
