/*
 * Drives scenes through loading, ticking, destroying and unloading, and compares the exact
 * sequence of component hooks with the expected one. Recorder components write their hooks to a
 * journal shared through the fixture, and a test empties it with Take between steps so that an
 * expectation covers just the latest step. Callbacks on the recorder let a test act from inside a
 * hook, where ordering and deferred destruction matter. Spawner components create endless chains
 * to reach the scene's bounds on start rounds and unload passes. State that hooks refer to has to
 * outlive the scene, since the scene's own teardown runs hooks as well.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records every hook it receives as "name:Hook" in a shared journal.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}
    // Lets a test run code in the middle of a frame, right after the hook is journalled. Left
    // empty, it is skipped.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

private:
    void Note(const char* hook) { _journal.push_back(Name() + ":" + hook); }
    std::vector<std::string>& _journal;
};

class SceneLifecycle : public ::testing::Test {
protected:
    Recorder& Add(GameObject& object) { return object.AddComponent<Recorder>(journal); }
    // Swapping leaves the journal empty, so the next call returns just the hooks received after
    // this one.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
    // Declared before the scene and so destroyed after it: hooks that run while the scene is torn
    // down still have a journal to write to.
    std::vector<std::string> journal;
    Scene scene;
};

using Lines = std::vector<std::string>;

TEST_F(SceneLifecycle, LoadWakesObjectsInDocumentOrderThenStartsBeforeFirstUpdate) {
    scene.BeginLoad();
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B", &a.GetTransform());
    GameObject& c = scene.CreateObject("C");
    Add(a);
    Add(b);
    Add(c);
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the load is open";
    scene.EndLoad();
    EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C:Awake", "C:OnEnable"}));

    scene.Tick(1.0f / 60.0f); // 1/60 s is less than one physics step
    // Start has run on all three before the first Update of any, and no FixedUpdate appears
    // because no step was due.
    EXPECT_EQ(Take(), (Lines{"A:Start", "B:Start", "C:Start", "A:Update", "B:Update", "C:Update", "A:LateUpdate",
                             "B:LateUpdate", "C:LateUpdate"}));
    scene.Tick(1.0f / 60.0f); // now 2/60 s have passed: one step is due
    EXPECT_EQ(Take(), (Lines{"A:FixedUpdate", "B:FixedUpdate", "C:FixedUpdate", "A:Update", "B:Update", "C:Update",
                             "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}));
}

TEST_F(SceneLifecycle, AddComponentOutsideALoadWakesAtOnce) {
    GameObject& a = scene.CreateObject("A");
    Add(a);
    EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable"}));
}

TEST_F(SceneLifecycle, InactiveObjectSleepsUntilActivatedAndStartsOnce) {
    GameObject& a = scene.CreateObject("A");
    // Must come before Add, which would otherwise wake the component at once.
    a.SetActive(false);
    Add(a);
    scene.Tick(0.1f);
    EXPECT_TRUE(Take().empty());

    a.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable"}));
    // Switched off and on before any frame has run: Awake is not repeated, and the pending Start
    // survives to come once in the next tick.
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"A:OnDisable", "A:OnEnable"}));
    scene.Tick(0.0f);
    EXPECT_EQ(Take(), (Lines{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(SceneLifecycle, DeactivatingAParentDisablesItsActiveChildrenOnly) {
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.GetTransform());
    GameObject& sleeper = scene.CreateObject("S", &parent.GetTransform());
    // Inactive by its own flag before its recorder is added, so the recorder has never been
    // enabled and gets no OnDisable when the parent goes inactive.
    sleeper.SetActive(false);
    Add(parent);
    Add(child);
    Add(sleeper);
    Take();
    parent.SetActive(false);
    EXPECT_EQ(Take(), (Lines{"P:OnDisable", "C:OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The object's own flag is untouched by its parent; only the combined state in the hierarchy
    // changes.
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(SceneLifecycle, DisabledComponentStillWakesButGetsNoOtherHooks) {
    GameObject& a = scene.CreateObject("A");
    // The load holds back waking so that the component can be disabled first. Outside a load, Add
    // would already have run OnEnable.
    scene.BeginLoad();
    Recorder& r = Add(a);
    r.SetEnabled(false);
    scene.EndLoad();
    // 0.05 s covers two physics steps of 0.02 s, so the missing FixedUpdate is due to the disabled
    // state and not to a lack of time.
    scene.Tick(0.05f);
    EXPECT_EQ(Take(), (Lines{"A:Awake"}));
    r.SetEnabled(true);
    scene.Tick(0.0f);
    EXPECT_EQ(Take(), (Lines{"A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesDieAtOnce) {
    GameObject& a = scene.CreateObject("A");
    GameObject& child = scene.CreateObject("Child", &a.GetTransform());
    GameObject& b = scene.CreateObject("B");
    Recorder& ra = Add(a);
    Add(child);
    Add(b);
    Ref<Recorder> handle(ra);
    Ref<GameObject> childHandle(child);
    // Gets Start out of the way, so that the next tick's list holds only the hooks around the
    // destruction.
    scene.Tick(0.0f);
    Take();

    // Runs inside A's own Update. The handles to A's recorder and to the child object die as soon
    // as A is destroyed, but the objects stay in memory until the frame ends, so self can still be
    // used here.
    ra.onUpdate = [&](Recorder& self) {
        Destroy(self.GetGameObject());
        Destroy(self.GetGameObject()); // twice is harmless
        EXPECT_FALSE(handle.Alive());
        EXPECT_FALSE(childHandle.Alive());
        EXPECT_EQ(handle.Get(), nullptr);
    };
    scene.Tick(0.0f);
    // Child's Update was skipped: it was destroyed before its turn. B still runs.
    EXPECT_EQ(Take(), (Lines{"A:Update", "B:Update", "B:LateUpdate", "Child:OnDisable", "Child:OnDestroy", "A:OnDisable",
                             "A:OnDestroy"}));
    // Only B is left. The references a, child and ra must not be used from here on.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(scene.FindObject("A"), nullptr);
    scene.Tick(0.0f);
    EXPECT_EQ(Take(), (Lines{"B:Update", "B:LateUpdate"}));
}

// Destroying one component leaves its object alone, until that component's OnDestroy destroys the
// object too. The second recorder is then torn down in the same end-of-frame work, not a frame
// later.
TEST_F(SceneLifecycle, DestroyFromOwnOnDestroyAndOfAComponentAlone) {
    GameObject& a = scene.CreateObject("A");
    Recorder& first = Add(a);
    Recorder& second = Add(a);
    first.onDestroy = [](Recorder& self) { Destroy(self.GetGameObject()); };
    Take();
    Destroy(first);
    scene.Tick(0.0f);
    // Both recorders write the name A. The single Start, Update and LateUpdate are the second's,
    // as the first was dead before the tick; the two OnDisable and OnDestroy pairs are the
    // first's, then the second's.
    EXPECT_EQ(Take(), (Lines{"A:Start", "A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy", "A:OnDisable",
                             "A:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    (void)second;
}

TEST_F(SceneLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject& a = scene.CreateObject("A");
    Recorder& ra = Add(a);
    scene.Tick(0.0f);
    Take();
    GameObject& late = scene.CreateObject("Late");
    ra.onUpdate = [&](Recorder&) {
        // This callback runs each frame, so the check keeps it from adding another recorder in the
        // second tick.
        if (late.GetComponent<Recorder>() == nullptr) Add(late);
    };
    scene.Tick(0.0f);
    // Late wakes at once, inside A's Update, but gets neither Update nor LateUpdate in this frame
    // because it has not started.
    EXPECT_EQ(Take(), (Lines{"A:Update", "Late:Awake", "Late:OnEnable", "A:LateUpdate"}));
    scene.Tick(0.0f);
    EXPECT_EQ(Take(), (Lines{"Late:Start", "A:Update", "Late:Update", "A:LateUpdate", "Late:LateUpdate"}));
}

TEST_F(SceneLifecycle, ALateStarterTakesItsRegistrationPlaceInTheHooks) {
    GameObject& early = scene.CreateObject("Early");
    early.SetActive(false);
    Add(early); // registered first, started last
    GameObject& middle = scene.CreateObject("Middle");
    Add(middle);
    GameObject& late = scene.CreateObject("Late");
    Add(late);
    scene.Tick(0.0f);
    EXPECT_EQ(Take(), (Lines{"Middle:Awake", "Middle:OnEnable", "Late:Awake", "Late:OnEnable", "Middle:Start",
                             "Late:Start", "Middle:Update", "Late:Update", "Middle:LateUpdate", "Late:LateUpdate"}));

    early.SetActive(true);
    Take();
    // Exactly one physics step, so the order of FixedUpdate is covered along with the other hooks.
    // Early starts last of the three and still comes first in each phase, since it was registered
    // first.
    scene.Tick(Time::kFixedDeltaTime);
    EXPECT_EQ(Take(), (Lines{"Early:Start", "Early:FixedUpdate", "Middle:FixedUpdate", "Late:FixedUpdate", "Early:Update",
                             "Middle:Update", "Late:Update", "Early:LateUpdate", "Middle:LateUpdate", "Late:LateUpdate"}));
}

TEST_F(SceneLifecycle, UnloadGoesRootByRootSoLaterRootsAreStillAlive) {
    GameObject& first = scene.CreateObject("First");
    GameObject& second = scene.CreateObject("Second");
    Recorder& r1 = Add(first);
    Add(second);
    Ref<GameObject> secondHandle(second);
    bool secondAliveDuringFirst = false;
    // If unloading marked all roots dead up front, the handle would already be dead here and the
    // flag would stay false.
    r1.onDestroy = [&](Recorder&) { secondAliveDuringFirst = secondHandle.Alive(); };
    Take();
    scene.Unload();
    EXPECT_TRUE(secondAliveDuringFirst);
    EXPECT_EQ(Take(), (Lines{"First:OnDisable", "First:OnDestroy", "Second:OnDisable", "Second:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneLifecycle, FindByNameAndTypeCoverInactiveObjectsOnRequest) {
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    Recorder& r = Add(hidden);
    // Both lookups skip inactive objects unless the extra argument is true.
    EXPECT_EQ(scene.FindObject("Hidden"), nullptr);
    EXPECT_EQ(scene.FindObject("Hidden", true), &hidden);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), &r);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 1u);
}

// Makes another object like itself from the hook it is given, for as long as `spawning` holds: a
// chain that would never end on its own.
class Spawner : public Component {
public:
    enum class Hook { Start, OnDestroy };
    // The flag and the counter are passed on by reference along the chain, so clearing the one
    // flag stops all of it. Both must outlive the scene.
    Spawner(Hook hook, const bool& spawning, int& count) : _hook(hook), _spawning(spawning), _count(count) {}

protected:
    void Start() override {
        if (_hook == Hook::Start) Spawn();
    }
    void OnDestroy() override {
        if (_hook == Hook::OnDestroy) Spawn();
    }

private:
    void Spawn() {
        // Counts before checking the flag, so a hook that creates nothing is counted as well. The
        // first run makes the count 1 and creates "Spawn 1"; after n spawning runs the newest
        // object is "Spawn n".
        ++_count;
        if (_spawning)
            GetScene().CreateObject("Spawn " + std::to_string(_count)).AddComponent<Spawner>(_hook, _spawning, _count);
    }
    Hook _hook;
    const bool& _spawning;
    int& _count;
};

TEST(SceneBounds, StartRoundsStopAtTheirBoundWithAWarningAndGoOnAtTheNextPass) {
    LogCapture log;
    // Declared before the scene because the spawners hold references to these two, and the scene's
    // teardown may still run their hooks.
    bool spawning = true;
    int starts = 0;
    Scene scene;
    scene.CreateObject("Spawn 0").AddComponent<Spawner>(Spawner::Hook::Start, spawning, starts);
    scene.Tick(0.0f);
    // A frame of no time has two pass points of Start: before the (no) steps and before Update.
    EXPECT_EQ(starts, 2 * Scene::kMaxStartRounds);
    auto warning = [](const char* waiting) {
        return LogLine{LogLevel::Warning, std::string("Scene: Start ran 16 rounds in one pass and \"") + waiting +
                                              "\" still waits (each Start made another to start); the rest start at the next pass."};
    };
    // One object starts per round. The first pass starts "Spawn 0" to "Spawn 15" and leaves 16
    // waiting; the second starts 16 to 31 and leaves 32.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{warning("Spawn 16"), warning("Spawn 32")}));
    spawning = false; // the scene's own unload then ends
}

TEST(SceneBounds, UnloadStopsAtItsBoundWithAWarningNamingWhatIsLeft) {
    LogCapture log;
    bool spawning = true;
    int destroyed = 0;
    Scene scene;
    scene.CreateObject("Spawn 0").AddComponent<Spawner>(Spawner::Hook::OnDestroy, spawning, destroyed);
    scene.Unload();
    // One object is destroyed per pass, and its hook makes the next: eight passes take "Spawn 0"
    // to "Spawn 7" and leave "Spawn 8" as the one object.
    EXPECT_EQ(destroyed, Scene::kMaxUnloadPasses);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "Scene: unloading stopped after 8 passes, leaving 1 object (the first: \"Spawn 8\"): teardown hooks keep creating objects."}}));
    spawning = false; // the scene's own unload then ends
}

TEST(SceneDeathTest, ATransformCannotBeDestroyedWithoutItsObject) {
    Scene scene;
    GameObject& object = scene.CreateObject("Post");
    EXPECT_PROGRAMMER_ERROR(scene.Destroy(object.GetTransform()), "a Transform cannot be destroyed on its own; destroy its GameObject \"Post\"");
}

TEST(Handles, StaleHandleToARecycledSlotIsDead) {
    // Lives outside the inner scope so that it outlasts the scene, and with it the object it
    // refers to.
    Ref<GameObject> stale;
    {
        Scene scene;
        stale = Ref<GameObject>(scene.CreateObject("Gone"));
        EXPECT_TRUE(stale.Alive());
    }
    Scene other;
    GameObject& fresh = other.CreateObject("Fresh"); // may reuse the freed slot
    // Must hold whether or not the slot was reused: if it was, the generation in the handle's id
    // tells the old object from the new one.
    EXPECT_FALSE(stale.Alive());
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(fresh).Alive());
    EXPECT_FALSE(Ref<GameObject>().Alive());
}

} // namespace
