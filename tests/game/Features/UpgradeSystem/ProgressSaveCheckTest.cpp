// The crash-point test of purchases (LandPurchase, and the adapters that buy through it): on the
// real scene, the game is "killed" at each step a purchase writes to the disk (nothing after that
// step reaches it), started again, and what it then has on disk must be the state from before the
// purchase or the one after it, whole.
#include "engine/io/SimulatedWriteCrash.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/Features/UpgradeSystem/UpgradeManager.h"
#include "tests/support/GameSceneTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Game::UpgradeSystem;
using Game::CurrencySystem::CoinManager;
using Game::Features::BaseSystem::Src::BaseManager;
using Game::Features::EnergySystem::EnergyManager;
using Game::Features::TrapSystem::Src::TrapManager;

constexpr const char* kRecord = R"({"CurrentTimeline":0,"CurrentLevel":0,"GoldCoins":1000})";

struct Purchase {
    const char* name;
    std::string progressFile; // what it buys, in the data folder
    std::function<UpgradeResult(Engine::Scene&, CoinManager&)> buy;
};

// As the upgrade screen buys: a new adapter over the scene's manager.
template <class Adapter, class Manager>
UpgradeResult UpgradeWithGold(Engine::Scene& scene, CoinManager& coins) {
    Adapter upgradable(*scene.FindObjectOfType<Manager>(), coins);
    UpgradeResult result{};
    UpgradeManager::TryUpgrade(upgradable, result);
    return result;
}

const std::vector<Purchase> kPurchases = {
    {"upgrade base", "Bases/d29f94d7-b84e-4726-be4a-16b30f6be558.json", UpgradeWithGold<UpgradableBaseBehaviour, BaseManager>},
    {"upgrade energy", "Energies/917ad15e-e238-4ba2-9cef-31bd1346d153.json",
     UpgradeWithGold<UpgradableEnergyBehaviour, EnergyManager>},
    {"unlock the hammer", "Traps/11382853-baee-46b0-bf0e-67c48cb7ffb8.json",
     [](Engine::Scene& scene, CoinManager& coins) {
         const auto& traps = *scene.FindObjectOfType<TrapManager>()->TrapBehaviour();
         UpgradableTrapBehaviour hammer(*traps.at(1), coins, *scene.FindObjectOfType<EnergyManager>());
         UpgradeResult result{};
         UpgradeManager::TryUnlock(hammer, result);
         return result;
     }},
};

class PurchaseCrashTest : public TestSupport::GameSceneTest {
protected:
    /// The record and the purchase's progress file, as the disk holds them.
    struct Disk {
        std::string record;
        std::string progress;
        bool operator==(const Disk&) const = default;
    };
    Disk Read(const Purchase& purchase) const { return {data.Read("GameData.json"), data.Read(purchase.progressFile)}; }

    CoinManager& Coins() { return *scene->FindObjectOfType<Game::CurrencySystem::CoinSystemBehaviour>()->GetCoinManager(); }

    /// Starts the game on a fresh data folder holding kRecord and answers the disk before buying.
    Disk StartFresh(const Purchase& purchase) {
        TearDownScene();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        data.Write("GameData.json", kRecord);
        StartScene();
        return Read(purchase);
    }
};

TEST_F(PurchaseCrashTest, ACrashAtAnyWriteOfAPurchaseLeavesTheDiskBeforeOrAfterItWhole) {
    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.name);
        // The two states a crash may leave: the disk before the purchase, and right after it.
        const Disk before = StartFresh(purchase);
        ASSERT_EQ(purchase.buy(*scene, Coins()), UpgradeResult::Success);
        const Disk after = Read(purchase);
        ASSERT_NE(after.record, before.record) << "the gold spent is saved with the purchase";
        ASSERT_NE(after.progress, before.progress);

        int crashes = 0, leftBefore = 0;
        for (int steps = 0;; ++steps) {
            SCOPED_TRACE("killed after " + std::to_string(steps) + " steps of the purchase");
            StartFresh(purchase);
            bool reached = false;
            {
                Engine::IO::SimulatedWriteCrash kill(steps);
                purchase.buy(*scene, Coins());
                reached = kill.Reached();
                TearDownScene(); // a dead game saves nothing on its way out
            }
            if (!reached) break;
            ++crashes;
            StartScene(); // the next start finishes what the purchase left
            const Disk left = Read(purchase);
            EXPECT_TRUE(left == before || left == after)
                << "record " << left.record << "\nprogress " << left.progress;
            if (left == before) {
                EXPECT_EQ(leftBefore, crashes - 1) << "once the journal landed, every later crash keeps the purchase";
                ++leftBefore;
            }
        }
        // Until the journal lands the purchase is lost whole; after it, it is kept whole: the
        // journal, the two files it names and its deletion are the crash points of the purchase.
        EXPECT_GE(leftBefore, 1);
        EXPECT_GE(crashes - leftBefore, 3);
    }
}

} // namespace
