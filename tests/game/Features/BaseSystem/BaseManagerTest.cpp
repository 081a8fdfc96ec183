// The base: level data, hits and their events, the fall, healing over frame time, level changes.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/HeroSystem/HeroData.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GeneralComponents/BaseHealthBar.h"
#include "game/GeneralComponents/HealthText.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Features::BaseSystem::Src::BaseData;
using Game::Features::BaseSystem::Src::BaseManager;
using Game::GeneralComponents::HealthText;
using Game::LevelSystem::Level;
using Game::Main::BusSystem;
using Lines = std::vector<std::string>;

// The guids also name the save files, as in Bases/<guid>.json, so the tests build those paths from
// them.
constexpr const char* kBaseGuid = "00000000-0000-0000-0000-000000000001";
constexpr const char* kHeroGuid = "00000000-0000-0000-0000-000000000002";
// Must match the position in manager.json, since the shake test compares against it exactly.
const glm::vec3 kRest{0, 0, 40};

/// Receives the manager's health text through its authored event.
class TextSink : public Engine::Component {
public:
    std::vector<std::string> texts;
    void SetText(std::string text) { texts.push_back(std::move(text)); }
    // Registers the method under the name that manager.json uses, which is how the authored event
    // finds it.
    static void Describe(Engine::Serialization::TypeBuilder<TextSink>& type) { type.Method("SetText", &TextSink::SetText); }
};

/// The base's events as one line each, in the order they were raised.
struct HubLog {
    Lines lines;
    // The bus holds this object's address, so a log must stay where it was made until its
    // destructor has removed the same five handlers.
    HubLog() {
        BusSystem::BaseDamaged.Subscribe(this, &HubLog::Damaged);
        BusSystem::BaseHealthChangedNormalized.Subscribe(this, &HubLog::Normalized);
        BusSystem::BaseHealthChanged.Subscribe(this, &HubLog::Changed);
        BusSystem::LevelLose.Subscribe(this, &HubLog::Lose);
        BusSystem::BaseKilled.Subscribe(this, &HubLog::Killed);
    }
    ~HubLog() {
        BusSystem::BaseDamaged.Unsubscribe(this, &HubLog::Damaged);
        BusSystem::BaseHealthChangedNormalized.Unsubscribe(this, &HubLog::Normalized);
        BusSystem::BaseHealthChanged.Unsubscribe(this, &HubLog::Changed);
        BusSystem::LevelLose.Unsubscribe(this, &HubLog::Lose);
        BusSystem::BaseKilled.Unsubscribe(this, &HubLog::Killed);
    }
    // Only z is written: the base rests at x 0 and y 0, so z 40 is enough to recognise its
    // position.
    void Damaged(glm::vec3 at) { lines.push_back("Damaged at z " + HealthText(at.z)); }
    void Normalized(float value) { lines.push_back("Normalized " + HealthText(value)); }
    void Changed(float current, float max) { lines.push_back("Changed " + HealthText(current) + "/" + HealthText(max)); }
    void Lose(bool manual) { lines.push_back(manual ? "LevelLose true" : "LevelLose false"); }
    void Killed() { lines.push_back("BaseKilled"); }
    // Empties the log while handing it over, so a test sees just the events raised since the
    // previous call.
    Lines Take() { return std::exchange(lines, {}); }
};

/// A base manager at z = 40 over a level whose base has three levels: 100 health healing 10 a
/// second, 150 healing 10, and 200 without healing. The base's model carries its health bar; the
/// scenery's anchor stands at (1, 2, 38), turned 90 degrees about y.
class BaseManagerFixture : public ::testing::Test {
protected:
    // The order matters: types are registered before the JSON that names them is added, and
    // references are resolved after the last text, because base.json points to model.json, which
    // is added later. The manager is instantiated and initialized last, when the level's assets
    // can be found.
    BaseManagerFixture() {
        types.AddComponent<BaseManager>("BaseManager");
        types.AddComponent<TextSink>("TextSink");
        types.AddComponent<Game::GeneralComponents::BaseHealthBar>("BaseHealthBar");
        types.AddComponent<Game::Environment::GameEnvironment>("GameEnvironment");
        types.AddAsset<BaseData>("BaseData");
        types.AddAsset<HeroData>("HeroData");
        database.AddText("base.json", R"({"guid": ")" + std::string(kBaseGuid) + R"(", "type": "BaseData", "fields": {
            "Prefab": "model.json",
            "BaseStatsMap": {"0": {"MaxHealth": 100, "HealOverTimeAmount": 10},
                             "1": {"MaxHealth": 150, "HealOverTimeAmount": 10},
                             "2": {"MaxHealth": 200, "HealOverTimeAmount": 0}}}})");
        // Has no Prefab, for the case of a base that brings no model.
        database.AddText("plain.json", R"({"guid": "00000000-0000-0000-0000-000000000007", "type": "BaseData", "fields": {
            "BaseStatsMap": {"0": {"MaxHealth": 100}}}})");
        database.AddText("hero.json", R"({"guid": ")" + std::string(kHeroGuid) + R"(", "type": "HeroData"})");
        // The bar is authored 3 above the model, away from the scenery's anchor, so finding it at
        // the anchor proves that the manager moved it.
        database.AddText("model.json", R"({"guid": "00000000-0000-0000-0000-000000000004", "type": "Template", "name": "Model", "children": [
            {"name": "Bar", "transform": {"position": [0, 3, 0]}, "components": [{"type": "BaseHealthBar", "fields": {"_healthNormalized": 1}}]}]})");
        database.AddText("scenery.json", R"({"guid": "00000000-0000-0000-0000-000000000005", "type": "Template", "name": "Scenery",
            "components": [{"type": "GameEnvironment", "fields": {"EnemySpawnPoint": "Scenery/Spawn", "HealthbarParent": "Scenery/Anchor"}}],
            "children": [{"name": "Spawn"}, {"name": "Anchor", "transform": {"position": [1, 2, 38], "rotation": {"euler": [0, 90, 0]}}}]})");
        // The event targets the sink on the manager's own object; being dynamic, it passes on the
        // health text that the manager supplies.
        database.AddText("manager.json", R"({"guid": "00000000-0000-0000-0000-000000000006", "type": "Template", "name": "Base", "transform": {"position": [0, 0, 40]},
            "components": [{"type": "BaseManager", "fields": {"OnHealthChangedStr": [
                               {"target": "Base", "component": "TextSink", "method": "SetText", "dynamic": true}]}},
                           {"type": "TextSink"}]})");
        // The ASSERT macros return from the function, which a constructor does not allow, so a
        // resolve error is recorded as a failure and setup carries on.
        const auto errors = database.Resolve();
        if (!errors.empty()) ADD_FAILURE() << errors.front().Line();
        // The level is made here rather than read: the base reads only its base, hero and scenery.
        level.BaseData = database.Find<BaseData>("base.json");
        level.HeroData = database.Find<HeroData>("hero.json");
        level.Environment = decltype(level.Environment)(database.FindTemplate("scenery.json"));
        Engine::GameObject& object = Engine::Serialization::Instantiate(*database.FindTemplate("manager.json"), *scene);
        manager = object.GetComponent<BaseManager>();
        texts = object.GetComponent<TextSink>();
        // Paired with Dispose in TearDown; the tests raise bus events from here on and expect the
        // manager to answer.
        manager->Initialize();
    }

    // The manager is disposed while its scene still exists, and the hub goes before the check,
    // since its own handlers would otherwise count as leftovers. After the scene is reset, the raw
    // manager and texts pointers must not be used.
    void TearDown() override {
        manager->Dispose();
        scene.reset();
        hub.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "the base kept a subscription";
    }

    /// What the level manager does for a level: the load, then the level's data; the log starts empty.
    void LoadLevel() {
        // The load comes before the data because it takes away the current model, which the data
        // then creates anew. Reporting the full health leaves a line in the log, and that line is
        // dropped here.
        BusSystem::CallLevelLoad(0, 0);
        BusSystem::CallSendCurrentLevelData(&level);
        hub->Take();
        texts->texts.clear();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) scene->Tick(seconds);
    }

    Engine::IO::Testing::TemporaryDataFolder data;
    Engine::LogCapture log;
    Engine::Serialization::TypeRegistry types;
    // Keeps using the registry, so it is declared after it; the level below points to assets that
    // the database owns.
    Engine::Serialization::AssetDatabase database{types};
    // Held by pointer, as is the hub, so that TearDown can destroy them in a chosen order ahead of
    // the other members.
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    std::unique_ptr<HubLog> hub = std::make_unique<HubLog>();
    Level level;
    // Owned by the scene, like the sink below; set by the constructor once the template is
    // instantiated.
    BaseManager* manager = nullptr;
    TextSink* texts = nullptr;
};

TEST_F(BaseManagerFixture, LevelDataTakesTheSavedLevelAtFullHealthWithItsModelAndBarInPlace) {
    // Written before the level data is sent, because that is when the saved level is read. Index 1
    // selects the entry with 150 health.
    data.Write(std::filesystem::path("Bases") / (std::string(kBaseGuid) + ".json"),
               R"({"Guid":")" + std::string(kBaseGuid) + R"(","PersistentIndexInProperties":1})");
    BusSystem::CallLevelLoad(0, 0);
    BusSystem::CallSendCurrentLevelData(&level);

    EXPECT_EQ(manager->Level(), 1);
    EXPECT_EQ(manager->BaseData(), database.Find<BaseData>("base.json"));
    EXPECT_EQ(manager->Health(), 150.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Changed 150/150"}));
    EXPECT_TRUE(std::filesystem::exists(data / "Heroes" / (std::string(kHeroGuid) + ".json")))
        << "the hero's progress is read (and made) with the level";

    Engine::Transform* model = manager->CurrentBase();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Parent(), &manager->GetTransform());
    auto* modelBar = model->GetGameObject().GetComponentInChildren<Game::GeneralComponents::BaseHealthBar>();
    ASSERT_NE(modelBar, nullptr);
    const Engine::Transform* bar = &modelBar->GetTransform();
    // The anchor is at (1, 2, 38) and the bar is expected 0.1 above it, hence y 2.1, with the
    // anchor's quarter turn. Left as authored, it would stand at (0, 3, 40).
    const glm::vec3 placed = bar->Position();
    EXPECT_NEAR(placed.x, 1.0f, 1e-5f);
    EXPECT_NEAR(placed.y, 2.1f, 1e-5f);
    EXPECT_NEAR(placed.z, 38.0f, 1e-5f);
    EXPECT_NEAR(bar->EulerAngles().y, 90.0f, 1e-3f);

    BusSystem::CallLevelLoad(0, 1);
    EXPECT_EQ(manager->CurrentBase(), nullptr) << "a level load takes the model away";
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(BaseManagerFixture, ABaseWithoutAModelPlacesTheAuthoredBarHolder) {
    Engine::Transform& holder = scene->CreateObject("Holder").GetTransform();
    // Set before the data arrives, since that is when the bar is placed. With no model to supply a
    // bar, this holder receives the same spot, 0.1 above the anchor.
    manager->healthTransform = holder;
    level.BaseData = database.Find<BaseData>("plain.json");
    BusSystem::CallSendCurrentLevelData(&level);
    EXPECT_EQ(manager->CurrentBase(), nullptr);
    EXPECT_NEAR(holder.Position().y, 2.1f, 1e-5f);
    EXPECT_NEAR(holder.Position().z, 38.0f, 1e-5f);
}

TEST_F(BaseManagerFixture, AHitLowersTheHealthReportsItInOrderAndShakesTheBaseBackToRest) {
    LoadLevel();
    // 100 - 30 leaves 70, which is 0.7 of the maximum. No frame runs before the checks, so healing
    // cannot blur the numbers.
    BusSystem::CallHitBase(30.0f);
    EXPECT_EQ(manager->Health(), 70.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Damaged at z 40", "Normalized 0.7", "Changed 70/100"}));
    EXPECT_EQ(texts->texts, (Lines{"70"}));

    // Short enough to catch the shake midway, so the next hit lands while the base is displaced.
    // Taking that displaced position as the new rest would leave the base off its place at the
    // end.
    scene->Tick(0.03f);
    EXPECT_NE(manager->GetTransform().Position(), kRest) << "the base shakes";
    BusSystem::CallHitBase(1.0f);  // restarts the shake from the rest position
    // 0.15 seconds outlast the restarted shake, and the exact comparison would show even a slight
    // drift.
    Frames(3, 0.05f);
    EXPECT_EQ(manager->GetTransform().Position(), kRest);
}

TEST_F(BaseManagerFixture, TheFallRaisesLoseAndKilledOnceAfterTheHealthEvents) {
    LoadLevel();
    // 120 against 100 health stops at 0 rather than -20, and the normalized value stays at 0 as
    // well. The false in LevelLose marks a loss that was not asked for by hand.
    BusSystem::CallHitBase(120.0f);
    EXPECT_EQ(manager->Health(), 0.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Damaged at z 40", "Normalized 0", "Changed 0/100", "LevelLose false", "BaseKilled"}));
    // Without the guard for a fallen base, this hit would raise the lose and killed events a
    // second time.
    BusSystem::CallHitBase(5.0f);
    EXPECT_TRUE(hub->Take().empty()) << "a fallen base ignores hits";
    EXPECT_EQ(texts->texts, (Lines{"0"}));
}

TEST_F(BaseManagerFixture, HealingAddsFrameTimeTimesTheRateQuietlyUpToExactlyTheMaximum) {
    LoadLevel();
    BusSystem::CallHitBase(30.0f);
    hub->Take();
    texts->texts.clear();
    EXPECT_TRUE(manager->IsHealing());
    // These frames let healing get under way before the measurement, so the test does not depend
    // on what the first frame adds.
    Frames(2, 0.1f);
    const float before = manager->Health();
    EXPECT_GT(before, 70.0f);
    // 10 frames of 0.1 s at 10 a second add 10. Starting from at most about 72, the health stays
    // well below 100, so the cap does not distort the difference.
    Frames(10, 0.1f);
    EXPECT_NEAR(manager->Health() - before, 10.0f, 1e-3f) << "a second of frames heals 10";
    // 40 more frames could add another 40, more than is missing, so the health must stop at
    // exactly 100 and healing must end.
    Frames(40, 0.1f);
    EXPECT_EQ(manager->Health(), 100.0f);
    EXPECT_FALSE(manager->IsHealing());
    EXPECT_TRUE(hub->Take().empty()) << "healing reports nothing";
    EXPECT_TRUE(texts->texts.empty());
}

TEST_F(BaseManagerFixture, AfterAFallTheNextLevelHealsAgain) {
    LoadLevel();
    // A hit equal to the full health is enough for the fall; the next load must undo the fallen
    // state, or the later hit would be ignored.
    BusSystem::CallHitBase(100.0f);
    LoadLevel();
    EXPECT_EQ(manager->Health(), 100.0f);
    BusSystem::CallHitBase(30.0f);
    Frames(10, 0.1f);
    // One second could bring 70 up to about 80; 75 leaves room for the first frames while still
    // proving that healing runs.
    EXPECT_GT(manager->Health(), 75.0f);
}

TEST_F(BaseManagerFixture, LevelChangesReportTheHealthAgainstTheNewMaximum) {
    LoadLevel();
    // Nothing was saved beforehand, so the base starts at level 0 with 100 health. Going up fills
    // it to the new maximum of 150.
    manager->SetLevel(1);
    EXPECT_EQ(manager->Health(), 150.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Changed 150/150"}));
    EXPECT_EQ(texts->texts, (Lines{"150"}));
    // The file was made when the level data arrived and still holds index 0, so the change to
    // level 1 stays in memory.
    EXPECT_EQ(data.Read(std::filesystem::path("Bases") / (std::string(kBaseGuid) + ".json")),
              R"({"Guid":")" + std::string(kBaseGuid) + R"(","PersistentIndexInProperties":0})")
        << "the saved level is the upgrade rules' to raise";

    manager->LevelUp();
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_TRUE(manager->IsLevelMaxed());
    // Level 2 is the last entry in the map, so this call changes nothing and raises nothing: the
    // log below holds a single line for both calls.
    manager->LevelUp();
    EXPECT_EQ(manager->Level(), 2) << "no level above the top";
    EXPECT_EQ(hub->Take(), (Lines{"Changed 200/200"}));

    // 200 - 80 leaves 120, which fits under level 1's maximum of 150 and therefore passes through
    // LevelDown unchanged. Since the number stays the same, no health text is sent, though the
    // event still reports the new maximum.
    BusSystem::CallHitBase(80.0f);
    hub->Take();
    texts->texts.clear();
    manager->LevelDown();
    EXPECT_EQ(manager->Health(), 120.0f) << "health under the lower maximum is kept";
    EXPECT_EQ(hub->Take(), (Lines{"Changed 120/150"}));
    EXPECT_TRUE(texts->texts.empty());
    // Level 2 has a heal rate of 0 and level 1 has 10, so the missing 30 start to heal once the
    // level drops.
    EXPECT_TRUE(manager->IsHealing()) << "level 1 heals";

    // A win returns the base to level 0 at that level's full health, whatever level it had
    // reached.
    BusSystem::CallLevelWin();
    EXPECT_EQ(manager->Level(), 0);
    EXPECT_EQ(manager->Health(), 100.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Changed 100/100"}));
}

TEST_F(BaseManagerFixture, LoweringTheLevelAtFullHealthClampsToTheLowerMaximum) {
    LoadLevel();
    manager->SetLevel(2);
    hub->Take();
    // The base holds 200, more than level 1 allows, so its health is cut to 150.
    manager->LevelDown();
    EXPECT_EQ(manager->Health(), 150.0f);
    EXPECT_EQ(hub->Take(), (Lines{"Changed 150/150"}));
    EXPECT_FALSE(manager->IsHealing()) << "nothing to heal at the maximum";
}

TEST_F(BaseManagerFixture, InGodModeEveryHitStillReportsAFullBase) {
    LoadLevel();
    manager->GodMode();
    for (int hit = 0; hit < 2; ++hit) {
        BusSystem::CallHitBase(50.0f);
        // The health is 2 to the power of 31, where the next lower float is 128 away, so taking
        // off 50 rounds back to the same number. The normalized value is held at 1 although the
        // health far exceeds the maximum of 100.
        EXPECT_EQ(hub->Take(), (Lines{"Damaged at z 40", "Normalized 1", "Changed 2147483648/100"}));
    }
}

TEST_F(BaseManagerFixture, HitsCountOnlyWhileTheManagerIsEnabled) {
    LoadLevel();
    manager->SetEnabled(false);
    BusSystem::CallHitBase(30.0f);
    EXPECT_EQ(manager->Health(), 100.0f);
    manager->SetEnabled(true);
    BusSystem::CallHitBase(30.0f);
    EXPECT_EQ(manager->Health(), 70.0f);
    // Enabling again must leave one handler: a second one would take the damage twice, and none
    // would ignore the hit.
    EXPECT_EQ(BusSystem::HitBase.Count(), 1u);
}

TEST_F(BaseManagerFixture, ALevelWithoutStatsIsReportedWithItsFile) {
    LoadLevel();
    // The map ends at level 2, so level 7 has no entry. The level is still set, with 0 as both
    // health and maximum.
    manager->SetLevel(7);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (Lines{"The base \"base.json\" has no BaseStatsMap entry for level 7; the base has no health at that level."}));
    BusSystem::CallHitBase(5.0f);
    // The one line comes from SetLevel, as LoadLevel had emptied the log; the hit adds no line and
    // raises no fall.
    EXPECT_TRUE(hub->Take() == (Lines{"Changed 0/0"})) << "a base without health takes no hits";
}

} // namespace
