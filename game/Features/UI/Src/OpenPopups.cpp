/*
 * Reports which popups and panels are open by asking one object of each type. AddIfOpen does the
 * test for all but the settings, and the order of the calls in OpenPopups is the order of the
 * result. Nothing is kept between calls, so each one searches the scene afresh.
 */
#include "game/Features/UI/Src/OpenPopups.h"

#include "engine/core/Scene.h"
#include "game/Features/UI/GlobalPopups/BundleShopPopup.h"
#include "game/Features/UI/GlobalPopups/CoinShopPopup.h"
#include "game/Features/UI/GlobalPopups/ExchangePopup.h"
#include "game/Features/UI/GlobalPopups/IAPCoinOffersPopup.h"
#include "game/Features/UI/GlobalPopups/InfoPopup.h"
#include "game/Features/UI/GlobalPopups/TwoOptionsPopup.h"
#include "game/Features/UI/Headstart/HeadstartPopup.h"
#include "game/Features/UI/Results/CoinsCollectedPanel.h"
#include "game/Features/UI/Results/LevelLosePanel.h"
#include "game/Features/UI/Results/LevelWinPanel.h"
#include "game/Features/UI/Review/ReviewPrompt.h"
#include "game/Features/UI/Rewarded/RwPopup.h"
#include "game/Features/UI/Settings/SettingsPopup.h"

namespace Game::UISystem {

namespace {

// A type that has no object in the scene adds nothing, the same as a closed one, and a type adds
// its name at most once.
template <class T>
void AddIfOpen(const Engine::Scene& scene, const char* name, std::vector<std::string>& open) {
    if (const T* popup = scene.FindObjectOfType<T>(true); popup && popup->IsOpen()) open.emplace_back(name);
}

} // namespace

std::vector<std::string> OpenPopups(const Engine::Scene& scene) {
    std::vector<std::string> open;
    // With the coin shop opened first and the win panel second, the result is still LevelWinPanel,
    // CoinShopPopup.
    AddIfOpen<::HeadstartPopup>(scene, "HeadstartPopup", open);
    AddIfOpen<CoinsCollectedPanel>(scene, "CoinsCollectedPanel", open);
    AddIfOpen<LevelWinPanel>(scene, "LevelWinPanel", open);
    AddIfOpen<LevelLosePanel>(scene, "LevelLosePanel", open);
    // Written out because the name depends on IsGameMenu: this component adds one of two names,
    // never both.
    if (const auto* settings = scene.FindObjectOfType<SettingsPopup>(true); settings && settings->IsOpen())
        open.emplace_back(settings->IsGameMenu() ? "GameMenu" : "SettingsPopup");
    AddIfOpen<RwPopup>(scene, "RwPopup", open);
    AddIfOpen<InfoPopup>(scene, "InfoPopup", open);
    AddIfOpen<TwoOptionsPopup>(scene, "TwoOptionsPopup", open);
    AddIfOpen<ExchangePopup>(scene, "ExchangePopup", open);
    AddIfOpen<CoinShopPopup>(scene, "CoinShopPopup", open);
    AddIfOpen<BundleShopPopup>(scene, "BundleShopPopup", open);
    AddIfOpen<IAPCoinOffersPopup>(scene, "IAPCoinOffersPopup", open);
    AddIfOpen<ReviewPrompt>(scene, "ReviewPrompt", open);
    return open;
}

} // namespace Game::UISystem
