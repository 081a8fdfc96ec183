#pragma once
// The game's main scene over a player record and progress files written before it starts, with
// what the upgrade screen shows read by path: which elements are shown, their texts and pictures.
// The shipped first age: its first level has the spikes (unlocked by default) and the hammer
// (150 gold to unlock); its third has the sliding blade (300) and the pusher (500) too. The stone
// base has health 60, 100, 150, 210 and 280 at levels 0 to 4; the stone energy supply gives one
// unit in 4, 3.2, 2.67, 2.29 and 2 seconds (their prices: tests/support/StoneAgePrices.h). Evolving
// from the first age costs 500.
#include "engine/serialization/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/UI/Upgrade/UpgradePanel.h"
#include "game/GameAssets.h"
#include "tests/support/GameSceneTest.h"

#include <string>

namespace UpgradeScreenTesting {

constexpr const char* kSpikes = "07d65df6-e2df-4294-bd6b-8dcebfa956c0";
constexpr const char* kHammer = "11382853-baee-46b0-bf0e-67c48cb7ffb8";
constexpr const char* kBlade = "dbaddffb-53a0-4fa4-86a3-79fb9cae9a43";
constexpr const char* kStoneBase = "d29f94d7-b84e-4726-be4a-16b30f6be558";
constexpr const char* kStoneEnergy = "917ad15e-e238-4ba2-9cef-31bd1346d153";

/// What the record holds when the scene starts.
struct Player {
    int gold = 20;
    int level = 0; // of the first age
    bool freeSkip = false;
};

class UpgradeScreenTest : public TestSupport::GameSceneTest {
protected:
    void Save(const Player& player) const {
        data.Write("GameData.json", "{\"CurrentTimeline\":0,\"CurrentLevel\":" + std::to_string(player.level) +
                                        ",\"Gems\":10,\"GoldCoins\":" + std::to_string(player.gold) +
                                        ",\"SilverCoins\":20,\"CoinMultiplierType\":0,\"TutorialPlayed\":true,"
                                        "\"EvolveTutorialPlayed\":true,\"FreeSkip\":" +
                                        (player.freeSkip ? "true" : "false") + "}");
    }
    void SaveTrap(const char* guid, bool unlocked, int index = 0) const {
        data.Write(std::string("Traps/") + guid + ".json", std::string("{\"Guid\":\"") + guid +
                                                               "\",\"PersistentIndexInProperties\":" + std::to_string(index) +
                                                               ",\"Unlocked\":" + (unlocked ? "true" : "false") + "}");
    }
    /// The saved level of a base ("Bases") or an energy supply ("Energies").
    void SaveLevel(const char* folder, const char* guid, int index) const {
        data.Write(std::string(folder) + "/" + guid + ".json",
                   std::string("{\"Guid\":\"") + guid + "\",\"PersistentIndexInProperties\":" + std::to_string(index) + "}");
    }

    /// Starts the scene over what was saved and waits out the splash.
    void Start() {
        StartScene();
        Run(3.5f);
    }
    void OpenUpgradeScreen() {
        Click("UpgradeTab");
        Run(0.5f);
    }

    Game::UISystem::UpgradePanel& Panel() const { return *scene->FindObjectOfType<Game::UISystem::UpgradePanel>(true); }
    Game::CurrencySystem::CoinManager& Coins() const {
        return *scene->FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>(true)->GetCoinManager();
    }
    Game::DB::GameData& Record() const { return *scene->FindObjectOfType<Game::DB::LocalDB>(true)->GameData(); }

    /// An element of the upgrade screen, by its path under the screen ("Board/BaseCard/Title").
    Engine::GameObject& At(const std::string& path) const {
        Engine::Transform* found = scene->FindObject("UpgradePanel", true)->GetTransform().Find(path);
        if (!found) throw std::runtime_error("the upgrade screen has no " + path);
        return found->GetGameObject();
    }
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) const { return At(path).GetComponent<Engine::UI::Text>()->GetText(); }
    Engine::UI::Sprite* SpriteOf(const std::string& path) const {
        return At(path).GetComponent<Engine::UI::Image>()->GetSprite();
    }
    bool Drawn(const std::string& path) const {
        auto* image = At(path).GetComponent<Engine::UI::Image>();
        return At(path).ActiveInHierarchy() && image->Enabled();
    }
    bool RedDotShown() const { return scene->FindObject("UpgradeRedDot", true)->ActiveInHierarchy(); }

    /// A sprite of the interface art by its path under ui/sprites ("icons/CoinGold").
    static Engine::UI::Sprite* Art(const std::string& name) {
        return Game::GameAssets().Find<Engine::UI::Sprite>("ui/sprites/" + name + ".json");
    }
};

} // namespace UpgradeScreenTesting
