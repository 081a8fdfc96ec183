// The in-level energy supply: filling while a level runs, spending and granting, its two
// notifications, its upgrade level and the first tutorial's in-level prompt.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/TrapSystem/TrapManager.h"
#include "game/GameTypes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Serialization::InterfaceRef;
using Game::Features::EnergySystem::EnergyData;
using Game::Features::EnergySystem::EnergyManager;
using Game::Features::EnergySystem::ITutorialSteps;
using Game::Features::TrapSystem::Src::TrapDataScriptableObject;
using Game::Features::TrapSystem::Src::TrapManager;
using Game::LevelSystem::Level;
using Game::Main::BusSystem;

// Runs an EnergyManager by raising level events on the bus and ticking a scene, then checks its
// count, its load and what it told the panel, the tutorial and the log. The energy asset is read
// from JSON text, put into a Level and handed over by bus event after Initialize. Ticks then fill
// the load, and a full load becomes one unit. The bus is shared by the whole process, so each test
// has to end with no handler left on it. This constant is the default length of one tick.
constexpr float kFrame = 1 / 60.f;

/// Notes what the supply tells the energy panel.
struct PanelListener {
    void OnFill(float load) { loads.push_back(load); }
    void OnCount(int count) { counts.push_back(count); }
    // Kept in call order, so tests can check how often the panel was told as well as what it was
    // told.
    std::vector<float> loads;
    std::vector<int> counts;
};

/// The first tutorial, noting its calls.
class FakeTutorial : public Engine::Component, public ITutorialSteps {
public:
    bool IsTutorialPlayed() const override { return played; }
    // Index 0 with stopTime set is noted as "show 0 stopped". The fake only notes the request and
    // leaves the scene's time alone, so a test can keep ticking after a prompt.
    void ShowUserInput(int userInputIndex, bool stopTime) override {
        calls.push_back("show " + std::to_string(userInputIndex) + (stopTime ? " stopped" : ""));
    }
    void ContinuePlaying() override { calls.push_back("continue"); }
    bool played = false;
    std::vector<std::string> calls;
};

/// A supply initialised by hand as start-up does, over a level whose energy fills at
/// 0.25 × 2 = 0.5 units a second at level 0 and 1 unit a second at level 1 (the top), and whose
/// first trap (unlocked) costs 2 units. The panel listens to both notifications.
class EnergyManagerTest : public ::testing::Test {
protected:
    EnergyManagerTest() {
        // Has to come before Resolve, which needs the registered types to turn the name EnergyData
        // in the JSON into an object.
        Game::RegisterGameTypes();
        database.AddText("energy/Test.json", R"({"guid": "00000000-0000-0000-0000-000000000042", "type": "EnergyData",
            "fields": {"EnergyStatsMap": {
              "0": {"PriceData": {"GoldCoinPrice": 0}, "RegenSpeed": 0.25, "RegenMultiplier": 2},
              "1": {"PriceData": {"GoldCoinPrice": 100}, "RegenSpeed": 1, "RegenMultiplier": 1}}}})");
        const auto errors = database.Resolve();
        // A fatal ASSERT cannot be used in a constructor, so the first load error is recorded as
        // an ordinary failure and construction goes on.
        if (!errors.empty()) ADD_FAILURE() << errors.front().Line();
        energyData = database.Find<EnergyData>("energy/Test.json");
        firstTrap.Name = "Spikes";
        firstTrap.EnergyPrice = 2;
        firstTrap.Unlocked = true;
        level.EnergyData = energyData;
        // The level points at the fixture's own trap, so a test that changes firstTrap later, as
        // the locked-trap test does, changes what the supply sees.
        level.TrapData = {Engine::Ref<TrapDataScriptableObject>(&firstTrap)};

        energy.SetTutorialManager(InterfaceRef<ITutorialSteps>(&tutorial));
        // The panel listens before Initialize and before the level data is sent. The exact count
        // lists in the tests therefore also show that set-up tells it nothing.
        energy.FillEnergy.Subscribe(&panel, &PanelListener::OnFill);
        energy.PropagateEnergyCount.Subscribe(&panel, &PanelListener::OnCount);
        energy.Initialize(traps);
        BusSystem::CallSendCurrentLevelData(&level);
    }
    // Dispose comes first, while the component still exists; the bus is checked once the scene is
    // gone. The references to managers, traps, energy and tutorial are dead after the reset. One
    // test disposes by itself, so Dispose has to bear a second call.
    void TearDown() override {
        energy.Dispose();
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "the supply kept a subscription";
    }

    void Run(float seconds, float frame = kFrame) {
        // Rounds rather than truncates: 1.9 / (1/60) may come out just under 114 in floating
        // point, and cutting it off would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) scene->Tick(frame);
    }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture firstLoadNotice; // the asset's first load reports its missing progress file
    Engine::Serialization::AssetDatabase database{Engine::Serialization::TypeRegistry::Global()};
    EnergyData* energyData = nullptr;
    TrapDataScriptableObject firstTrap;
    Level level;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    // Members are initialised in the order they are declared, so the scene must stay above these
    // references, and the managers object above its components.
    Engine::GameObject& managers = scene->CreateObject("Managers");
    TrapManager& traps = managers.AddComponent<TrapManager>();
    EnergyManager& energy = managers.AddComponent<EnergyManager>();
    FakeTutorial& tutorial = managers.AddComponent<FakeTutorial>();
    PanelListener panel;
};

TEST_F(EnergyManagerTest, FillsAtTheLevelsRateOnlyWhileALevelRuns) {
    EXPECT_EQ(energy.EnergyData(), energyData) << "the level's asset is taken from the level data";
    Run(3.0f);
    EXPECT_EQ(energy.EnergyAmount(), 0) << "nothing fills before LevelStart";
    EXPECT_TRUE(panel.loads.empty());

    BusSystem::CallLevelStart();
    // The value is the time one unit takes, in seconds: 1 / (0.25 × 2) = 2. A smaller value
    // therefore means a faster supply.
    EXPECT_FLOAT_EQ(energy.GetEnergyPerSecond(), 2.0f) << "0.25 × 2 is half a unit a second";
    Run(1.9f);
    EXPECT_EQ(energy.EnergyAmount(), 0);
    // 1.9 seconds at half a unit a second load 0.95, just short of a unit; the next 0.2 seconds
    // carry it over.
    EXPECT_NEAR(energy.CurrentEnergyLoading(), 0.95f, 0.01f);
    Run(0.2f);
    EXPECT_EQ(energy.EnergyAmount(), 1);
    EXPECT_EQ(panel.counts, (std::vector<int>{0, 1})) << "the start tells 0, the first unit 1";
    // 1.9 and 0.2 seconds are 114 and 12 frames. The frame that completes the unit also reports a
    // load, already back below 1, so the panel never sees a full bar.
    ASSERT_EQ(panel.loads.size(), 126u) << "one load each frame of the running level";
    for (float load : panel.loads) {
        EXPECT_GE(load, 0.0f);
        EXPECT_LT(load, 1.0f);
    }

    BusSystem::CallLevelLose(false);
    // A loss freezes the part-filled load instead of clearing it; clearing is left to the next
    // LevelStart.
    const float load = energy.CurrentEnergyLoading();
    Run(3.0f);
    EXPECT_EQ(energy.EnergyAmount(), 1) << "after a loss the count stays but no longer grows";
    EXPECT_EQ(energy.CurrentEnergyLoading(), load);
    EXPECT_EQ(panel.loads.size(), 126u);

    BusSystem::CallLevelStart();
    EXPECT_EQ(energy.EnergyAmount(), 0);
    EXPECT_EQ(energy.CurrentEnergyLoading(), 0.0f);
    EXPECT_EQ(panel.counts.back(), 0) << "a new start begins from 0 and says so";
}

TEST_F(EnergyManagerTest, ALongFrameMakesOneUnitAndDropsTheRest) {
    energy.SetLevel(1); // one unit a second
    BusSystem::CallLevelStart();
    // At one unit a second this single frame is worth three units. The supply gives at most one
    // per frame and sets the load to 0, carrying nothing over.
    scene->Tick(3.0f);
    EXPECT_EQ(energy.EnergyAmount(), 1);
    EXPECT_EQ(energy.CurrentEnergyLoading(), 0.0f);
    EXPECT_EQ(panel.loads, (std::vector<float>{0.0f}));
}

TEST_F(EnergyManagerTest, StopsWhileGameTimeIsStopped) {
    BusSystem::CallLevelStart();
    // The supply fills by scaled game time, so a scale of 0 holds it still however many frames
    // pass.
    scene->GetTime().SetTimeScale(0.0f);
    Run(5.0f);
    EXPECT_EQ(energy.CurrentEnergyLoading(), 0.0f);
    EXPECT_EQ(energy.EnergyAmount(), 0);
}

TEST_F(EnergyManagerTest, AWinStopsTheSupplyAndDropsItToLevelZero) {
    energy.SetLevel(1);
    BusSystem::CallLevelStart();
    BusSystem::CallLevelWin();
    EXPECT_EQ(energy.Level(), 0);
    EXPECT_FLOAT_EQ(energy.GetEnergyPerSecond(), 2.0f) << "the rate of level 0";
    Run(2.0f);
    EXPECT_EQ(energy.CurrentEnergyLoading(), 0.0f);
    // The file is named after the asset's guid. The index in it stays 0 although the supply had
    // been at level 1, so the in-level upgrade does not reach the save.
    EXPECT_EQ(data.Read("Energies/00000000-0000-0000-0000-000000000042.json"),
              R"({"Guid":"00000000-0000-0000-0000-000000000042","PersistentIndexInProperties":0})")
        << "the asset is saved with its own unchanged index";
}

TEST_F(EnergyManagerTest, TryBuySpendsWholeUnitsOrNothing) {
    struct Case {
        int price;
        bool bought;
        int left;
        std::vector<int> told;
    };
    // Each case starts with 2 units, since LevelStart clears what the last one left. The leading 2
    // in each told list comes from AddEnergy(0), which reports an unchanged count. A refused
    // purchase adds nothing to the list, while a price of 0 succeeds and reports 2 again.
    for (const Case& c : {Case{3, false, 2, {2}}, Case{2, true, 0, {2, 0}}, Case{0, true, 2, {2, 2}}}) {
        SCOPED_TRACE(c.price);
        BusSystem::CallLevelStart();
        energy.AddEnergy(2);
        panel.counts.clear();
        energy.AddEnergy(0);
        EXPECT_EQ(energy.TryBuy(c.price), c.bought);
        EXPECT_EQ(energy.EnergyAmount(), c.left);
        EXPECT_EQ(panel.counts, c.told);
    }
}

TEST_F(EnergyManagerTest, AddEnergyGrantsWhetherOrNotALevelRuns) {
    energy.AddEnergy(3);
    EXPECT_EQ(energy.EnergyAmount(), 3);
    // The start wipes the 3 units granted before it, so a grant meant for the level has to come
    // after LevelStart.
    BusSystem::CallLevelStart();
    energy.AddEnergy(4); // a head-start reward after the start adds to the fresh count
    EXPECT_EQ(energy.EnergyAmount(), 4);
    EXPECT_EQ(panel.counts, (std::vector<int>{3, 0, 4}));
}

TEST_F(EnergyManagerTest, ANotificationSubscriberIsRemovedByItsIdentity) {
    PanelListener other;
    energy.PropagateEnergyCount.Subscribe(&other, &PanelListener::OnCount);
    energy.FillEnergy.Subscribe(&other, &PanelListener::OnFill);
    // A subscription is known by its object and method together, so removing the panel's leaves
    // the same method on the other listener in place.
    energy.PropagateEnergyCount.Unsubscribe(&panel, &PanelListener::OnCount);
    energy.FillEnergy.Unsubscribe(&panel, &PanelListener::OnFill);
    BusSystem::CallLevelStart();
    scene->Tick(kFrame);
    EXPECT_TRUE(panel.counts.empty());
    EXPECT_TRUE(panel.loads.empty());
    EXPECT_EQ(other.counts, (std::vector<int>{0}));
    EXPECT_EQ(other.loads.size(), 1u);
    // The other listener is local to this test while the supply lives on into TearDown, so both
    // its subscriptions must go before it does.
    energy.PropagateEnergyCount.Unsubscribe(&other, &PanelListener::OnCount);
    energy.FillEnergy.Unsubscribe(&other, &PanelListener::OnFill);
    energy.AddEnergy(1); // nobody listens: nothing to tell
    EXPECT_EQ(other.counts.size(), 1u);
}

TEST_F(EnergyManagerTest, LevelsMoveTheRateAndStopAtTheTop) {
    EXPECT_FALSE(energy.IsLevelMaxed());
    energy.LevelUp();
    EXPECT_EQ(energy.Level(), 1);
    // Level 1 is the highest key in EnergyStatsMap, which makes it the top. LevelUp there changes
    // nothing and needs no check by the caller.
    EXPECT_TRUE(energy.IsLevelMaxed());
    EXPECT_FLOAT_EQ(energy.GetEnergyPerSecond(), 1.0f);
    energy.LevelUp();
    EXPECT_EQ(energy.Level(), 1) << "no level past the top";
    energy.LevelDown();
    EXPECT_EQ(energy.Level(), 0);
    EXPECT_FLOAT_EQ(energy.GetEnergyPerSecond(), 2.0f);
}

TEST_F(EnergyManagerTest, ALevelWithoutStatsSaysSoAndDoesNotFill) {
    Engine::LogCapture log;
    // SetLevel takes a level outside the map as given, whereas LevelUp stops at the top. The
    // capture is opened first because the error is logged during this call.
    energy.SetLevel(5);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Energy: energy/Test.json has no EnergyStatsMap entry for level 5; the supply does not fill."}));
    // Without stats a unit takes infinitely long, so each frame adds nothing to the load and the
    // count stays at 0.
    EXPECT_TRUE(std::isinf(energy.GetEnergyPerSecond()));
    BusSystem::CallLevelStart();
    Run(3.0f);
    EXPECT_EQ(energy.EnergyAmount(), 0);
}

TEST_F(EnergyManagerTest, TheFirstRunPromptComesOnceWhenRegenerationReachesTheFirstTrapsPrice) {
    energy.SetLevel(1);
    BusSystem::CallLevelStart();
    // The extra 0.05 seconds keeps the expected unit clear of rounding in the summed frame times.
    Run(1.05f);
    EXPECT_TRUE(tutorial.calls.empty()) << "one unit is below the price of 2";
    Run(1.0f);
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"show 0 stopped"}));
    // Spending brings the count back to 0, so regeneration reaches 2 a second time and only the
    // memory of the first prompt holds the next one back.
    ASSERT_TRUE(energy.TryBuy(2));
    Run(2.1f);
    EXPECT_EQ(energy.EnergyAmount(), 2);
    EXPECT_EQ(tutorial.calls.size(), 1u) << "a later count of 2 in the same run does not prompt again";
}

TEST_F(EnergyManagerTest, TheFirstRunPromptNeedsRegenerationToHitThePriceExactly) {
    energy.SetLevel(1);
    BusSystem::CallLevelStart();
    // The grant takes the count to 2 without prompting, and regeneration then makes it 3 and 4.
    // The price is compared for equality, so neither of those matches it.
    energy.AddEnergy(2); // a grant reaching the price is not a regeneration
    Run(2.05f);
    EXPECT_EQ(energy.EnergyAmount(), 4);
    EXPECT_TRUE(tutorial.calls.empty()) << "a count that passed the price never prompts";
}

TEST_F(EnergyManagerTest, NoPromptOnceTheTutorialIsPlayed) {
    // Otherwise the same run as the one that prompts at 2 units, so the played flag alone accounts
    // for the silence.
    tutorial.played = true;
    energy.SetLevel(1);
    BusSystem::CallLevelStart();
    Run(2.05f);
    EXPECT_EQ(energy.EnergyAmount(), 2);
    EXPECT_TRUE(tutorial.calls.empty());
}

TEST_F(EnergyManagerTest, ALockedFirstTrapSkipsThePromptWithAWarningSoTheGameNeverStops) {
    firstTrap.Unlocked = false;
    energy.SetLevel(1);
    Engine::LogCapture log;
    BusSystem::CallLevelStart();
    // At one unit a second the count passes the price of 2 and goes on to 4, which gives the
    // warning room to repeat if it were not held to once.
    Run(4.2f);
    EXPECT_EQ(energy.EnergyAmount(), 4) << "time went on";
    EXPECT_TRUE(tutorial.calls.empty()) << "no step waits on a hidden card";
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Energy: the first trap, Spikes, is locked, so its card cannot be tapped; the "
                                        "tutorial's upgrade step is skipped."}))
        << "once";
}

TEST_F(EnergyManagerTest, ALevelWithoutTrapsNeverPrompts) {
    Level bare;
    bare.EnergyData = energyData;
    // Sending level data again replaces the fixture's level, and with it the trap whose price the
    // prompt waits for.
    BusSystem::CallSendCurrentLevelData(&bare);
    energy.SetLevel(1);
    Engine::LogCapture log;
    BusSystem::CallLevelStart();
    Run(3.05f);
    EXPECT_EQ(energy.EnergyAmount(), 3);
    EXPECT_TRUE(tutorial.calls.empty());
    // A level with no traps is a normal case: unlike a locked first trap, it logs no warning.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EnergyManagerTest, AnUpgradeCardInTheTutorialMovesTheTutorialOn) {
    // No LevelStart comes before this, so the supply answers the card event whether or not a level
    // is running.
    BusSystem::CallUpgradeCardInTutorial();
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"continue"}));
}

TEST_F(EnergyManagerTest, DisposeLeavesTheLevelEventsUnanswered) {
    energy.Dispose();
    BusSystem::CallLevelStart();
    Run(3.0f);
    EXPECT_TRUE(panel.counts.empty());
    EXPECT_TRUE(BusSystem::EventsWithHandlers().empty());
}

} // namespace
