// Building a level's traps from its assets and their progress files, and when the traps advance.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/core/Log.h"
#include "game/Features/LevelSystem/Level.h"

namespace TrapTesting {
namespace {

// Drives a TrapManager through the hub's events and reads back the traps it builds. The level data
// event turns the level's assets that have a template into children of the manager's object, at
// the level their progress files hold; start, loss and load events then decide whether those traps
// advance. The manager must be initialized before an event is sent and disposed before the scene
// goes. A spinning arm in the templates makes any advance visible as a yaw angle.
const std::string kSpikesGuid = "7a000000-0000-4000-8000-000000000001";
const std::string kHammerGuid = "7a000000-0000-4000-8000-000000000002";
const std::string kEmptyGuid = "7a000000-0000-4000-8000-000000000003";

/// A trap whose level k sets damage 10 (k + 1) and switches on its spinning "Arm"; it stands at `z`.
std::string TrapTemplate(const std::string& name, int z) {
    // Each level adds one key with two calls, and a comma goes before every key but the first. For
    // HammerTrap, level 1 enables HammerTrap/Arm and sets damage 10 * (1 + 1) = 20.
    std::string levels;
    for (int level = 0; level < 3; ++level)
        levels += std::string(level ? "," : "") + "\"" + std::to_string(level) + "\": [" +
                  Call(name + "/Arm", "SubTrapBehaviour", "Enable", "[\"" + name + "\"]") + "," +
                  Call(name, "TrapBehaviour", "SetDamage", "[" + std::to_string(10 * (level + 1)) + "]") + "]";
    // The arm starts inactive, so finding it active later proves that a level's event ran.
    return R"({"type": "Template", "name": ")" + name + R"(", "transform": {"position": [0, 0, )" + std::to_string(z) +
           R"(]}, "components": [{"type": "TrapBehaviour", "fields": {"LevelUpEventDictionary": {)" + levels + R"(}}}],
      "children": [{"name": "Arm", "active": false, "components": [
        {"type": "SubTrapBehaviour", "fields": {"_trapBehaviors": [")" + name + R"(/Arm"]}},
        {"type": "TrapRotation", "fields": {"rotationSpeed": [0, 60, 0]}}]}]})";
}

// `prefab` goes into the JSON as it stands, so a caller passes a path with its own quotes, or a
// bare null for an asset without a template.
std::string TrapAsset(const std::string& guid, const std::string& name, bool unlockedByDefault, const std::string& prefab) {
    return R"({"guid": ")" + guid + R"(", "type": "TrapDataScriptableObject", "fields": {"Name": ")" + name +
           R"(", "IsUnlockedByDefault": )" + (unlockedByDefault ? "true" : "false") + R"(, "Prefab": )" + prefab + "}}";
}

class TrapManagerTest : public TrapFixture {
protected:
    // The base check runs first, while the hub must still have no handlers; Initialize comes last
    // because it subscribes the manager.
    void SetUp() override {
        TrapFixture::SetUp();
        Load({{"spikes.json", TrapTemplate("SpikesTrap", 10)},
              {"hammer.json", TrapTemplate("HammerTrap", 16)},
              {"Spikes.json", TrapAsset(kSpikesGuid, "Spikes", true, "\"spikes.json\"")},
              {"Hammer.json", TrapAsset(kHammerGuid, "Hammer", false, "\"hammer.json\"")},
              {"Empty.json", TrapAsset(kEmptyGuid, "Empty", true, "null")}});
        spikes = database.Find<TrapDataScriptableObject>("Spikes.json");
        hammer = database.Find<TrapDataScriptableObject>("Hammer.json");
        level.TrapData = {spikes, hammer};
        managerObject = &scene->CreateObject("Traps");
        manager = &managerObject->AddComponent<TrapManager>();
        manager->Initialize();
    }
    // Dispose goes through a raw pointer into the scene, so it must run before the base class
    // destroys the scene and checks for leftover handlers.
    void TearDown() override {
        manager->Dispose();
        TrapFixture::TearDown();
    }

    // Needs a living trap at `index`: TrapBehaviour() is null until level data arrives, and a slot
    // can be empty.
    TrapBehaviour& Built(std::size_t index) const { return *manager->TrapBehaviour()->at(index).Get(); }
    float SpikesArmYaw() const { return Built(0).GetTransform().Find("Arm")->LocalEulerAngles().y; }
    float HammerArmYaw() const { return Built(1).GetTransform().Find("Arm")->LocalEulerAngles().y; }

    TrapDataScriptableObject* spikes = nullptr;
    TrapDataScriptableObject* hammer = nullptr;
    Game::LevelSystem::Level level;
    Engine::GameObject* managerObject = nullptr;
    TrapManager* manager = nullptr;
};

TEST_F(TrapManagerTest, BuildsEachTrapAtItsSavedLevelAsANamedChildAndHidesLockedOnes) {
    // The hammer was saved at level 1, still locked; the spikes have no file yet.
    data.Write("Traps/" + kHammerGuid + ".json",
               R"({"Guid":")" + kHammerGuid + R"(","PersistentIndexInProperties":1,"Unlocked":false})");
    EXPECT_EQ(manager->TrapBehaviour(), nullptr) << "no traps before the first level data";

    Engine::LogCapture log;
    BusSystem::CallSendCurrentLevelData(&level);
    Tick();

    ASSERT_NE(manager->TrapBehaviour(), nullptr);
    ASSERT_EQ(manager->TrapBehaviour()->size(), 2u);
    ASSERT_EQ(managerObject->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(managerObject->GetTransform().GetChild(0)->GetGameObject().Name(), "Spikes");
    EXPECT_EQ(managerObject->GetTransform().GetChild(1)->GetGameObject().Name(), "Hammer");
    EXPECT_EQ(&Built(0).GetTransform(), managerObject->GetTransform().GetChild(0));
    EXPECT_EQ(Built(1).GetTransform().LocalPosition(), glm::vec3(0, 0, 16)) << "placed by its template";
    EXPECT_EQ(Built(0).TrapData(), spikes);

    EXPECT_EQ(Built(0).Level(), 0);
    EXPECT_EQ(Built(0).GetDamage(), 10.0f);
    EXPECT_TRUE(Built(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(data.Read("Traps/" + kSpikesGuid + ".json").find("\"Unlocked\":true") != std::string::npos)
        << "a missing progress file is written with the defaults";

    // The locked hammer ran its saved level's event (which switched its arm on) before it was hidden.
    EXPECT_EQ(Built(1).Level(), 1);
    // Level 1 sets 10 * (1 + 1) = 20, so the damage shows that the saved level was applied and not
    // level 0.
    EXPECT_EQ(Built(1).GetDamage(), 20.0f);
    EXPECT_FALSE(Built(1).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Built(1).GetTransform().Find("Arm")->GetGameObject().ActiveSelf());
    EXPECT_EQ(Built(1).ActiveSubTraps().size(), 1u);
}

TEST_F(TrapManagerTest, NewLevelDataReplacesEveryChildAndADifferentLevelIndexDropsTheTraps) {
    BusSystem::CallLevelLoad(0, 2);
    BusSystem::CallSendCurrentLevelData(&level);
    Tick();
    const Engine::Ref<TrapBehaviour> first = Built(0);
    Engine::GameObject& stray = scene->CreateObject("Stray", &managerObject->GetTransform());

    // The same level index (of any age) keeps the traps until the level data replaces them.
    BusSystem::CallLevelLoad(1, 2);
    EXPECT_TRUE(first.Alive());
    BusSystem::CallSendCurrentLevelData(&level);
    EXPECT_FALSE(first.Alive());
    EXPECT_FALSE(stray.IsAlive()) << "every child goes, not only the traps";
    Tick();
    // The two old traps and the stray are gone and two new traps stand in their place, so the
    // count is 2 and not 5.
    EXPECT_EQ(managerObject->GetTransform().ChildCount(), 2u);

    const Engine::Ref<TrapBehaviour> second = Built(1);
    BusSystem::CallLevelLoad(1, 3);
    // Index 3 differs from the earlier 2, so the list is null again, as it was before the first
    // level data.
    EXPECT_EQ(manager->TrapBehaviour(), nullptr);
    EXPECT_FALSE(second.Alive());
}

TEST_F(TrapManagerTest, AnAssetWithoutATemplateLeavesItsSlotEmptyAndSaysSo) {
    // The asset without a template comes first, so the test can tell an empty slot 0 from a list
    // that closed the gap.
    level.TrapData = {database.Find<TrapDataScriptableObject>("Empty.json"), spikes};
    Engine::LogCapture log;
    BusSystem::CallSendCurrentLevelData(&level);
    ASSERT_EQ(manager->TrapBehaviour()->size(), 2u);
    EXPECT_FALSE(manager->TrapBehaviour()->at(0).Alive());
    EXPECT_TRUE(manager->TrapBehaviour()->at(1).Alive());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"The trap asset Empty.json has no Prefab; trap 0 of the level is left out."});

    BusSystem::CallLevelStart();
    Tick(0.5f); // the empty slot is passed over
    // The spikes are in slot 1 here, so SpikesArmYaw(), which reads slot 0, does not fit. Half a
    // second at 60 degrees per second gives 30.
    EXPECT_NEAR(Built(1).GetTransform().Find("Arm")->LocalEulerAngles().y, 30.0f, 1e-3f);
}

enum class Step { Start, Win, LoseFall, LoseRestart, LoadSameLevel };

struct GatingCase {
    const char* name;
    std::vector<Step> steps;
    bool ticking;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const GatingCase& c, std::ostream* out) { *out << c.name; }
};

class TrapManagerGating : public TrapManagerTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(TrapManagerGating, TrapsAdvanceFromLevelStartUntilALossOrTheNextLoad) {
    // The hammer is saved as locked at level 0: hidden, but with its arm switched on by that
    // level's event, so its yaw can show whether hidden traps advance.
    data.Write("Traps/" + kHammerGuid + ".json",
               R"({"Guid":")" + kHammerGuid + R"(","PersistentIndexInProperties":0,"Unlocked":false})");
    BusSystem::CallLevelLoad(0, 0);
    BusSystem::CallSendCurrentLevelData(&level);
    // No level start has been sent, so this tick must leave the arms still. A sixtieth of a second
    // would add 1 degree, far beyond the tolerance below.
    Tick();
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::Start: BusSystem::CallLevelStart(); break;
        case Step::Win: BusSystem::CallLevelWin(); break;
        case Step::LoseFall: BusSystem::CallLevelLose(false); break;
        case Step::LoseRestart: BusSystem::CallLevelLose(true); break;
        case Step::LoadSameLevel: BusSystem::CallLevelLoad(0, 0); break;
        }
    }
    // The fixture has already called Initialize, yet this stays false until a level start: it
    // tells whether the traps are advancing.
    EXPECT_EQ(manager->IsInitialized(), GetParam().ticking);
    Tick(0.5f);
    const float expected = GetParam().ticking ? 30.0f : 0.0f;
    EXPECT_NEAR(SpikesArmYaw(), expected, 1e-3f);
    EXPECT_NEAR(HammerArmYaw(), expected, 1e-3f) << "a locked trap advances with the others";
}

// No time passes between the steps, so the yaw depends only on the state after the last one. The
// reload keeps level index 0 because another index would drop the traps whose arms are read.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TrapManagerGating,
    ::testing::Values(GatingCase{"NothingYet", {}, false}, GatingCase{"Started", {Step::Start}, true},
                      GatingCase{"WonKeepsMoving", {Step::Start, Step::Win}, true},
                      GatingCase{"BaseFell", {Step::Start, Step::LoseFall}, false},
                      GatingCase{"Restarted", {Step::Start, Step::LoseRestart}, false},
                      GatingCase{"ReloadedSameLevel", {Step::Start, Step::LoadSameLevel}, false},
                      GatingCase{"StartedAgainAfterALoss", {Step::Start, Step::LoseFall, Step::Start}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the plain fixture because TrapManagerTest disposes its manager itself, which would hide a
// forgotten one. A single Dispose must undo both Initialize calls.
TEST_F(TrapFixture, DisposeLeavesTheHubAsItFoundItAndTearDownDisposesAForgottenManager) {
    auto& manager = scene->CreateObject("Traps").AddComponent<TrapManager>();
    manager.Initialize();
    manager.Initialize();
    manager.Dispose();
    EXPECT_TRUE(BusSystem::EventsWithHandlers().empty());
    manager.Initialize();
    // TearDown destroys the scene; the check there fails if the manager stayed subscribed.
}

} // namespace
} // namespace TrapTesting
