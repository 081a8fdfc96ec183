// A trap's upgrade adapter: building it keeps levels bought with energy, its queries, every answer
// of the gold unlock and of the energy upgrades, and a trap that is gone.
#include "game/Features/UpgradeSystem/UpgradableTrapBehaviour.h"
#include "tests/game/Features/UpgradeSystem/UpgradeWorld.h"

namespace {

using namespace UpgradeTesting;

// These three wrappers share one signature, so a table row or a loop can hold any of the purchases
// as a plain function pointer.
bool Unlock(UpgradableTrapBehaviour& upgradable, UpgradeResult& result) {
    return UpgradeManager::TryUnlock(upgradable, result);
}
// The same call that takes gold for a base takes energy units for a trap, 3 for each level in
// these tests.
bool EnergyUpgrade(UpgradableTrapBehaviour& upgradable, UpgradeResult& result) {
    return UpgradeManager::TryUpgrade(upgradable, result);
}
// This raise ignores the trap's top level but not its cost: it still takes 3 units and is refused
// when they are missing.
bool PastTheTop(UpgradableTrapBehaviour& upgradable, UpgradeResult& result) {
    return UpgradeManager::TryForcedUpgrade(upgradable, result);
}

// Puts the trap, its saved progress and both balances into a known state before each case. A test
// must call Arrange before it touches the adapter, which does not exist until then.
class TrapUpgrade : public UpgradeWorld {
protected:
    /// The trap's saved progress and the in-level level it has reached, the balances, and the
    /// trap's energy units.
    void Arrange(bool unlocked, int savedIndex, int inLevelLevel, int gold, int units) {
        // The asset is saved as well as changed, because the tests compare both the memory and the
        // file with the same expected progress.
        trapData->Unlocked = unlocked;
        trapData->PersistentIndexInProperties = savedIndex;
        trapData->SaveData();
        trapObject.SetActive(unlocked);
        gameData.GoldCoins = gold;
        // Buying away the whole stock first makes the units exact. Otherwise the 2 left by one
        // case would be added to the 5 of the next.
        energy.TryBuy(energy.EnergyAmount());
        energy.AddEnergy(units);
        trap.SetLevel(savedIndex, false); // as the level load builds it
        // The adapter is replaced for each case, after the trap is at its saved level and before
        // the raises below, so it has to follow levels gained during its lifetime. The raises only
        // go up: an in-level level below the saved index would leave the trap at the saved index.
        upgradable.emplace(trap, coins, energy);
        while (trap.Level() < inLevelLevel) trap.LevelUp();
        // Clearing comes last, so that the messages of the setup are not counted as those of the
        // purchase.
        journal.clear();
        log.Clear();
    }

    std::optional<UpgradableTrapBehaviour> upgradable;
};

TEST_F(TrapUpgrade, PurchasesAnswerWithEveryResult) {
    struct Case {
        const char* name;
        bool unlocked;
        int savedIndex;
        // Kept apart from the saved index because energy raises this level only, while the unlock
        // changes only the saved progress.
        int inLevelLevel;
        int gold;
        int units;
        bool (*purchase)(UpgradableTrapBehaviour&, UpgradeResult&);
        bool saveFails;
        UpgradeResult result;
        int goldAfter;
        int unitsAfter;
        int levelAfter;         // the trap's in-level level
        const char* progress;   // the asset's saved index and flag, in memory and in its file alike
        Journal journal;
    };
    // Unlocking costs 100 gold and puts the saved index back to 0, even from 1, while the in-level
    // level stays at 1. If its save fails, the gold, the index 1 and the locked flag all return.
    // Energy upgrades cost 3 units and stop at level 2, so 5 units become 2 for one level; the
    // raise past the top goes from 2 to 3 for the same price. None of the energy rows touches the
    // gold, the saved progress or the journal.
    const std::vector<Case> cases = {
        {"unlock", false, 1, 1, 150, 0, Unlock, false, UpgradeResult::Success, 50, 0, 1, "0 unlocked", {"GoldChanged 50"}},
        {"unlock with exactly the price", false, 0, 0, 100, 0, Unlock, false, UpgradeResult::Success, 0, 0, 0, "0 unlocked",
         {"GoldChanged 0"}},
        {"unlock short of gold", false, 1, 1, 60, 0, Unlock, false, UpgradeResult::InsufficientCoins, 60, 0, 1, "1 locked",
         {"offers missing 40", "offers open"}},
        {"unlock of an unlocked trap", true, 1, 1, 150, 0, Unlock, false, UpgradeResult::Error, 150, 0, 1, "1 unlocked", {}},
        {"unlock whose save fails", false, 1, 1, 150, 0, Unlock, true, UpgradeResult::Error, 150, 0, 1, "1 locked",
         {"GoldChanged 50", "GoldChanged 150"}},
        {"energy upgrade", true, 0, 0, 0, 5, EnergyUpgrade, false, UpgradeResult::Success, 0, 2, 1, "0 unlocked", {}},
        {"energy upgrade with exactly the price", true, 0, 1, 0, 3, EnergyUpgrade, false, UpgradeResult::Success, 0, 0, 2,
         "0 unlocked", {}},
        {"energy upgrade short of energy", true, 0, 0, 0, 2, EnergyUpgrade, false, UpgradeResult::InsufficientEnergy, 0, 2, 0,
         "0 unlocked", {}},
        {"energy upgrade at the top", true, 0, 2, 0, 5, EnergyUpgrade, false, UpgradeResult::LevelMaxed, 0, 5, 2, "0 unlocked",
         {}},
        {"past the top", true, 0, 2, 0, 5, PastTheTop, false, UpgradeResult::Success, 0, 2, 3, "0 unlocked", {}},
        {"past the top short of energy", true, 0, 2, 0, 2, PastTheTop, false, UpgradeResult::InsufficientEnergy, 0, 2, 2,
         "0 unlocked", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.unlocked, c.savedIndex, c.inLevelLevel, c.gold, c.units);
        UpgradeResult result = kNoResult;
        bool answer = false;
        {
            // The simulated crash lives only inside this block. It must be gone before the file is
            // read below and before the next case saves its own setup.
            std::optional<Engine::IO::SimulatedWriteCrash> crash;
            if (c.saveFails) crash.emplace();
            answer = c.purchase(*upgradable, result);
        }
        EXPECT_EQ(result, c.result);
        // The returned flag and the written result must agree: true goes with Success and with no
        // other answer.
        EXPECT_EQ(answer, c.result == UpgradeResult::Success);
        EXPECT_EQ(gameData.GoldCoins, c.goldAfter);
        EXPECT_EQ(energy.EnergyAmount(), c.unitsAfter);
        EXPECT_EQ(trap.Level(), c.levelAfter);
        // The asset is put into the same form as the saved file, index and then flag, so one
        // expected text checks both and a difference between them fails the case.
        const std::string inMemory =
            std::to_string(trapData->PersistentIndexInProperties) + (trapData->Unlocked ? " unlocked" : " locked");
        EXPECT_EQ(inMemory, c.progress);
        EXPECT_EQ(SavedProgress("Traps", kTrapGuid), c.progress);
        EXPECT_EQ(trapObject.ActiveSelf(), trapData->Unlocked) << "an unlocked trap shows, a locked one stays hidden";
        // The whole journal is compared, order included, so an extra or missing announcement fails
        // too.
        EXPECT_EQ(journal, c.journal);
        // The unlock is the one purchase here that writes progress, so the rows with a failing
        // save are unlocks and the error names the trap whose unlock was undone.
        if (c.saveFails)
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The unlock of traps/Spikes.json was undone"));
        else
            EXPECT_TRUE(log.Lines().empty()) << "purchases log nothing, refused or not";
    }
}

TEST_F(TrapUpgrade, QueriesReadTheAssetAndTheTrap) {
    // The gold is one short of the price of 100, and the trap stands at level 1 while its saved
    // index is 0, so the level query shows which of the two it reads.
    Arrange(false, 0, 1, 99, 0);
    EXPECT_EQ(UpgradeManager::GetPrice(*upgradable), 100);
    EXPECT_EQ(upgradable->GetEnergy(), 3);
    EXPECT_EQ(UpgradeManager::GetName(*upgradable), "Spikes");
    EXPECT_EQ(upgradable->GetImage(), trapPicture.get());
    EXPECT_EQ(upgradable->GetLockedSprite(), trapPicture.get());
    EXPECT_EQ(upgradable->GetUnlockedSprite(), trapPicture.get());
    EXPECT_FALSE(upgradable->IsUnlocked());
    EXPECT_EQ(upgradable->Level(), 1);
    EXPECT_FALSE(UpgradeManager::IsLevelMaxed(*upgradable));
    EXPECT_FALSE(upgradable->CanUnlock());
    // The same adapter changes its answer once the last coin arrives, so the balance is read at
    // each query and not kept from when it was built.
    gameData.GoldCoins = 100;
    EXPECT_TRUE(upgradable->CanUnlock());
    trap.LevelUp();
    EXPECT_TRUE(UpgradeManager::IsLevelMaxed(*upgradable)) << "no level event above 2";
}

TEST_F(TrapUpgrade, ANewAdapterKeepsTheLevelsBoughtWithEnergy) {
    // Six units pay for exactly two raises of 3: from 1 to the top at 2, then past it to 3.
    Arrange(true, 1, 1, 0, 6);
    UpgradeResult result = kNoResult;
    ASSERT_TRUE(UpgradeManager::TryUpgrade(*upgradable, result));
    ASSERT_TRUE(UpgradeManager::TryForcedUpgrade(*upgradable, result));
    ASSERT_EQ(trap.Level(), 3);
    EXPECT_TRUE(trap.CanSpawnParticles()) << "bought levels show their effect";

    // A second adapter is built over the raised trap. Had its constructor applied the saved index,
    // the trap would fall from 3 back to 1 and the bought levels would be lost.
    const UpgradableTrapBehaviour rebuilt(trap, coins, energy);
    EXPECT_EQ(trap.Level(), 3) << "only a level load builds the trap again at its saved level";
    EXPECT_EQ(rebuilt.Level(), 3);
    EXPECT_EQ(SavedProgress("Traps", kTrapGuid), "1 unlocked") << "levels bought with energy are never saved";
}

TEST_F(TrapUpgrade, ATrapThatIsGoneRefusesEveryPurchase) {
    // Gold and energy are more than enough, 500 against 100 and 9 against 3, so a refusal can only
    // come from the missing trap.
    Arrange(false, 0, 0, 500, 9);
    // The adapter outlives the trap it was built over, so each later call has to notice that the
    // trap is gone before using it.
    scene->Destroy(trapObject);
    for (auto purchase : {Unlock, EnergyUpgrade, PastTheTop}) {
        UpgradeResult result = kNoResult;
        EXPECT_FALSE(purchase(*upgradable, result));
        EXPECT_EQ(result, UpgradeResult::Error);
    }
    // This call gives no answer to check, so the untouched balances, journal and saved progress
    // below are what show that it did nothing.
    upgradable->ForceUpgrade();
    EXPECT_EQ(gameData.GoldCoins, 500);
    EXPECT_EQ(energy.EnergyAmount(), 9);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(SavedProgress("Traps", kTrapGuid), "0 locked");
    // A missing trap counts as being at its maximum and has no price, so the queries still give an
    // answer and offer nothing to buy.
    EXPECT_TRUE(UpgradeManager::IsLevelMaxed(*upgradable));
    EXPECT_EQ(UpgradeManager::GetPrice(*upgradable), -1);
    EXPECT_EQ(UpgradeManager::GetName(*upgradable), "");
    EXPECT_FALSE(upgradable->CanUnlock());
}

} // namespace
