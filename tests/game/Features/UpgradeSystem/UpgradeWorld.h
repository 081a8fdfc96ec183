#pragma once
// One level's upgradable things in a hand-built scene: the base, energy and hero managers over
// their data assets, one trap, and the currency model with a stand-in coin offers popup. Tables of
// purchases run against it and compare what each leaves behind: the answer, the gold, the three
// level numbers, the progress file, the hub's gold events and the log.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SimulatedWriteCrash.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/HeroSystem/HeroManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"
#include "game/Features/UpgradeSystem/UpgradeResult.h"
#include "tests/game/Features/CurrencySystem/CurrencyFakes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Game::UpgradeSystem {
// Failure messages name the result instead of its number.
inline void PrintTo(UpgradeResult result, std::ostream* out) {
    constexpr const char* kNames[] = {"Success", "InsufficientCoins", "InsufficientEnergy", "LevelMaxed", "Error"};
    const int index = static_cast<int>(result);
    *out << (index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "(no result)");
}
} // namespace Game::UpgradeSystem

namespace UpgradeTesting {

using namespace Game::UpgradeSystem;
using CurrencyTesting::Journal;
using Game::Features::BaseSystem::Src::BaseData;
using Game::Features::BaseSystem::Src::BaseManager;
using Game::Features::EnergySystem::EnergyData;
using Game::Features::EnergySystem::EnergyManager;
using Game::Features::HeroSystem::Src::HeroManager;
using Game::Features::TrapSystem::Src::TrapBehaviour;
using Game::Features::TrapSystem::Src::TrapDataScriptableObject;
using Game::Features::TrapSystem::Src::TrapManager;
using Game::Main::BusSystem;

constexpr const char* kBaseGuid = "0b000000-0000-4000-8000-000000000001";
constexpr const char* kEnergyGuid = "0b000000-0000-4000-8000-000000000002";
constexpr const char* kHeroGuid = "0b000000-0000-4000-8000-000000000003";
constexpr const char* kTrapGuid = "0b000000-0000-4000-8000-000000000004";

/// A result no purchase reports, so a purchase that forgets to report is seen.
constexpr auto kNoResult = static_cast<UpgradeResult>(-1);

/// The facade's purchases as plain functions, for the tables.
template <class Adapter>
bool GoldUpgrade(Adapter& upgradable, UpgradeResult& result) {
    return UpgradeManager::TryUpgrade(upgradable, result);
}
template <class Adapter>
bool ForcedUp(Adapter& upgradable, UpgradeResult& result) {
    return UpgradeManager::ForcedUpgrade(upgradable, result);
}
template <class Adapter>
bool ForcedDown(Adapter& upgradable, UpgradeResult& result) {
    return UpgradeManager::ForcedDowngrade(upgradable, result);
}

/// One purchase of a permanent level (base, energy, hero) and what it must leave.
template <class Adapter>
struct PermanentCase {
    const char* name;
    int savedIndex; // put in force by a level load before the adapter is built
    int gold;
    bool (*purchase)(Adapter&, UpgradeResult&);
    bool saveFails;
    UpgradeResult result;
    int goldAfter;
    int levelAfter; // the asset's saved index, the manager's level and the progress file alike
    Journal journal; // the coin offers popup and the hub's gold events
};

/// The world: the base has levels 0 to 4 (level k costs 10k gold, 100 + 50k health, heals k a
/// second), the energy supply levels 0 to 2 (15 and 25 gold; RegenSpeed 0.25 with multipliers 1,
/// 2, 3), the hero levels 0 and 1 (50 gold), and the trap "Spikes" (locked; 100 gold to unlock, 3
/// energy per upgrade) has level events 0 to 2. The managers have received the level's data.
class UpgradeWorld : public ::testing::Test {
protected:
    static std::unique_ptr<Engine::UI::Sprite> Picture() {
        return Engine::UI::Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    }

    UpgradeWorld() {
        types.AddAsset<BaseData>("BaseData");
        types.AddAsset<EnergyData>("EnergyData");
        types.AddAsset<HeroData>("HeroData");
        types.AddAsset<TrapDataScriptableObject>("TrapDataScriptableObject");
        database.AddText("bases/StoneBase.json", R"({"guid": ")" + std::string(kBaseGuid) + R"(", "type": "BaseData", "fields": {
            "BaseStatsMap": {
              "0": {"PriceData": {"GoldCoinPrice": 0}, "MaxHealth": 100, "HealOverTimeAmount": 0},
              "1": {"PriceData": {"GoldCoinPrice": 10}, "MaxHealth": 150, "HealOverTimeAmount": 1},
              "2": {"PriceData": {"GoldCoinPrice": 20}, "MaxHealth": 200, "HealOverTimeAmount": 2},
              "3": {"PriceData": {"GoldCoinPrice": 30}, "MaxHealth": 250, "HealOverTimeAmount": 3},
              "4": {"PriceData": {"GoldCoinPrice": 40}, "MaxHealth": 300, "HealOverTimeAmount": 4}}}})");
        database.AddText("energy/StoneEnergy.json", R"({"guid": ")" + std::string(kEnergyGuid) + R"(", "type": "EnergyData",
            "fields": {"EnergyStatsMap": {
              "0": {"PriceData": {"GoldCoinPrice": 0}, "RegenSpeed": 0.25, "RegenMultiplier": 1},
              "1": {"PriceData": {"GoldCoinPrice": 15}, "RegenSpeed": 0.25, "RegenMultiplier": 2},
              "2": {"PriceData": {"GoldCoinPrice": 25}, "RegenSpeed": 0.25, "RegenMultiplier": 3}}}})");
        database.AddText("heroes/StoneHero.json", R"({"guid": ")" + std::string(kHeroGuid) + R"(", "type": "HeroData",
            "fields": {"Prefab": "heroes/figure.json", "HeroStatsMap": {
              "0": {"PriceData": {"GoldCoinPrice": 0}, "Damage": 2, "TargetCount": 1, "AttackRange": 6,
                    "AttackCooldown": 1},
              "1": {"PriceData": {"GoldCoinPrice": 50}, "Damage": 3.5, "TargetCount": 2, "AttackRange": 8,
                    "AttackCooldown": 0.8}}}})");
        database.AddText("heroes/figure.json",
                         R"({"guid": "0b000000-0000-4000-8000-000000000005", "type": "Template", "name": "Figure"})");
        database.AddText("traps/Spikes.json", R"({"guid": ")" + std::string(kTrapGuid) + R"(", "type": "TrapDataScriptableObject",
            "fields": {"Name": "Spikes", "UnlockPrice": 100, "EnergyPrice": 3}})");
        for (const auto& error : database.Resolve()) ADD_FAILURE() << error.Line();

        level.BaseData = database.Find<BaseData>("bases/StoneBase.json");
        level.EnergyData = database.Find<EnergyData>("energy/StoneEnergy.json");
        level.HeroData = database.Find<HeroData>("heroes/StoneHero.json");
        baseData = level.BaseData.Get();
        energyData = level.EnergyData.Get();
        heroData = level.HeroData.Get();
        trapData = database.Find<TrapDataScriptableObject>("traps/Spikes.json");
        baseData->BaseImage = basePicture.get();
        energyData->EnergyImage = energyPicture.get();
        heroData->HeroImage = heroPicture.get();
        trapData->Image = trapPicture.get();

        base.Initialize();
        energy.Initialize(trapManager);
        hero.Initialize();
        BusSystem::CallSendCurrentLevelData(&level);
        // Built as the trap manager builds a level's trap: at the saved level, hidden while locked.
        for (int trapLevel = 0; trapLevel <= 2; ++trapLevel) trap.LevelUpEventDictionary[trapLevel];
        trapData->LoadData();
        trap.Initialize(trapData, trapData->PersistentIndexInProperties);
        trapObject.SetActive(trapData->Unlocked);
        popup.Use(journal);
        goldEvents.emplace(journal);
        log.Clear();
    }

    void TearDown() override {
        goldEvents.reset();
        base.Dispose();
        energy.Dispose();
        hero.Dispose();
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a subscription outlived the scene";
    }

    /// The progress file of `guid` in `folder` as "<index>", or "<index> unlocked|locked" for a
    /// trap; "unreadable" when there is no such record.
    std::string SavedProgress(std::string_view folder, const char* guid) const {
        const std::string text = Engine::IO::Testing::ReadBytes(data / folder / (std::string(guid) + ".json"));
        Engine::Serialization::LoadErrors errors;
        const auto json = Engine::Serialization::ParseJsonText(text, "progress", errors);
        if (!json || !json->contains("PersistentIndexInProperties")) return "unreadable";
        std::string progress = std::to_string((*json)["PersistentIndexInProperties"].get<int>());
        if (json->contains("Unlocked")) progress += (*json)["Unlocked"].get<bool>() ? " unlocked" : " locked";
        return progress;
    }

    /// Saves `index` as the asset's progress and loads the level again, which puts every manager at
    /// its saved level.
    void LoadSaved(GuidScriptableObject& asset, int index) {
        asset.PersistentIndexInProperties = index;
        asset.SaveData();
        BusSystem::CallSendCurrentLevelData(&level);
    }

    /// Runs each case on a new adapter of `manager`, built after a level load, and compares what it
    /// leaves.
    template <class Adapter, class Manager>
    void CheckPurchases(Manager& manager, GuidScriptableObject& asset, std::string_view folder, const char* guid,
                        const std::vector<PermanentCase<Adapter>>& cases) {
        for (const PermanentCase<Adapter>& c : cases) {
            SCOPED_TRACE(c.name);
            LoadSaved(asset, c.savedIndex);
            gameData.GoldCoins = c.gold;
            Adapter upgradable(manager, coins);
            journal.clear();
            log.Clear();

            UpgradeResult result = kNoResult;
            bool answer = false;
            {
                std::optional<Engine::IO::SimulatedWriteCrash> crash;
                if (c.saveFails) crash.emplace();
                answer = c.purchase(upgradable, result);
            }
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(answer, c.result == UpgradeResult::Success);
            EXPECT_EQ(gameData.GoldCoins, c.goldAfter);
            EXPECT_EQ(asset.PersistentIndexInProperties, c.levelAfter) << "the saved index";
            EXPECT_EQ(manager.Level(), c.levelAfter) << "the manager's level";
            EXPECT_EQ(SavedProgress(folder, guid), std::to_string(c.levelAfter)) << "the progress file";
            EXPECT_EQ(journal, c.journal);
            if (c.saveFails)
                EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "was undone")) << "the undone change is logged";
            else
                EXPECT_TRUE(log.Lines().empty()) << "purchases log nothing, refused or not";
        }
    }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture log;
    // The cards' pictures, one per asset.
    std::unique_ptr<Engine::UI::Sprite> basePicture = Picture(), energyPicture = Picture(), heroPicture = Picture(),
                                        trapPicture = Picture();
    Engine::Serialization::TypeRegistry types;
    Engine::Serialization::AssetDatabase database{types};
    Game::LevelSystem::Level level;
    BaseData* baseData = nullptr;
    EnergyData* energyData = nullptr;
    HeroData* heroData = nullptr;
    TrapDataScriptableObject* trapData = nullptr;

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    BaseManager& base = scene->CreateObject("Base").AddComponent<BaseManager>();
    TrapManager& trapManager = scene->CreateObject("Traps").AddComponent<TrapManager>();
    EnergyManager& energy = scene->CreateObject("Energy").AddComponent<EnergyManager>();
    HeroManager& hero = scene->CreateObject("Hero").AddComponent<HeroManager>();
    Engine::GameObject& trapObject = scene->CreateObject("Spikes");
    TrapBehaviour& trap = trapObject.AddComponent<TrapBehaviour>();
    CurrencyTesting::FakeCoinOffersPopup& popup =
        scene->CreateObject("Offers").AddComponent<CurrencyTesting::FakeCoinOffersPopup>();

    Journal journal;
    std::optional<CurrencyTesting::BalanceEvents> goldEvents;
    Game::DB::GameData gameData;
    Game::CurrencySystem::CoinManager coins{{}, {}, {}, Game::CurrencySystem::CoinManager::PopupRef(&popup), gameData};
};

} // namespace UpgradeTesting
