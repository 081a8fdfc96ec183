#include "game/Features/UI/Src/InterfaceTypes.h"

#include "engine/serialization/TypeRegistry.h"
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
#include "game/Features/UI/GlobalPopups/ExchangePopup.h"
#include "game/Features/UI/GlobalPopups/GlobalPopupController.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"
#include "game/Features/UI/Home/HomePanel.h"
#include "game/Features/UI/Shop/ShopPanel.h"
#include "game/Features/UI/Splash/SplashPanel.h"
#include "game/Features/UI/Tabs/TabNavigator.h"
#include "game/Features/UI/TopBar/CoinLabel.h"
#include "game/GeneralComponents/ResponsiveTextImage.h"

namespace Game::UISystem {

void RegisterInterfaceTypes(Engine::Serialization::TypeRegistry& types) {
    // How the interface animates.
    types.AddAsset<ButtonAnimatorConfig>("ButtonAnimatorConfig");
    types.AddAsset<FadeInFadeOutConfig>("FadeInFadeOutConfig");
    types.AddAsset<FadeInMoveUpFadeOutConfig>("FadeInMoveUpFadeOutConfig");
    types.AddAsset<MoveConfig>("MoveConfig");
    types.AddAsset<ScaleMoveConfig>("ScaleMoveConfig");
    types.AddAsset<SlideConfig>("SlideConfig");
    types.AddComponent<ButtonAnimator>("ButtonAnimator");

    // The screens, the tab bar and the splash.
    types.AddComponent<HomePanel>("HomePanel");
    types.AddComponent<ShopPanel>("ShopPanel");
    types.AddComponent<TabNavigatorPanel>("TabNavigatorPanel");
    types.AddComponent<UI::SplashPanel>("SplashPanel");
    types.AddComponent<ResponsiveTextImage>("ResponsiveTextImage");

    // The in-level panel and the top bar.
    types.AddComponent<GamePanel>("GamePanel");
    types.AddComponent<WaveLabel>("WaveLabel");
    types.AddComponent<WaveProgressBar>("WaveProgressBar");
    types.AddComponent<CoinLabel>("CoinLabel");

    // The global popups.
    types.AddComponent<GlobalPopupController>("GlobalPopupController");
    types.AddComponent<InfoPopup>("InfoPopup");
    types.AddComponent<TwoOptionsPopup>("TwoOptionsPopup");
    types.AddComponent<ExchangePopup>("ExchangePopup");
}

} // namespace Game::UISystem
