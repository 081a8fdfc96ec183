/*
 * Drives Animators frame by frame through small controllers built in code and checks the states
 * they enter, the events they fire and the messages they log. Parameters are set between frames,
 * and Scene::Tick then advances playback and takes transitions. The fixture keeps one scene and
 * one record of entered states, while tests that run a table of cases build a new scene for each
 * case. Many expectations depend on exact frame counts, so a change to a clip's duration or to the
 * frame length means counting again.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;
using Lines = std::vector<std::string>;
constexpr float kFrame = 0.25f; // exact in binary, so normalised times add up exactly

/// An enemy's machine: idle and run on a bool, an attack on a trigger that plays once, and a
/// celebration reachable from any state.
std::shared_ptr<AnimatorController> EnemyController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Enemy";
    c->parameters = {{.name = "Run", .type = Type::Bool},
                     {.name = "Celebrate", .type = Type::Bool},
                     {.name = "Attack", .type = Type::Trigger}};
    // With frames of 0.25 s, a play of Idle, Attack or Celebrate takes four frames and a loop of
    // Run takes two.
    c->states = {{.name = "Idle", .duration = 1.0f, .loop = true},
                 {.name = "Run", .duration = 0.5f, .loop = true},
                 {.name = "Attack", .duration = 1.0f},
                 {.name = "Celebrate", .duration = 1.0f, .loop = true}};
    // Run has no transition on Attack, which the trigger test relies on. Attack returns to Idle on
    // its exit time alone, and the empty from lets Celebrate start from any state.
    c->transitions = {{.from = "Idle", .to = "Run", .conditions = {{"Run", Mode::If}}},
                      {.from = "Run", .to = "Idle", .conditions = {{"Run", Mode::IfNot}}},
                      {.from = "Idle", .to = "Attack", .conditions = {{"Attack", Mode::If}}},
                      {.from = "Attack", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f},
                      {.from = "", .to = "Celebrate", .conditions = {{"Celebrate", Mode::If}}}};
    c->entryState = "Idle";
    return c;
}

/// Records the states entered, in order.
struct EnteredStates {
    Lines names;
    void OnEntered(Animator&, const std::string& state) { names.push_back(state); }
};

/// Counts the calls an animation event makes to it, also into a tally that may outlive it.
class Foot : public Component {
public:
    int plants = 0;
    // Optional pointer to a counter owned by the test, which can still be read after this
    // component has been destroyed. The counter must live as long as Plant can be called.
    int* tally = nullptr;
    void Plant() {
        ++plants;
        if (tally) ++*tally;
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // Subscribes after the controller is set and still misses nothing, because the entry state is
    // entered on the first frame and not in SetController.
    Animator& Make(std::shared_ptr<const AnimatorController> controller, const std::string& name = "Enemy") {
        Animator& animator = scene.CreateObject(name).AddComponent<Animator>();
        EXPECT_TRUE(animator.SetController(std::move(controller)));
        animator.StateEntered.Subscribe(&entered, &EnteredStates::OnEntered);
        return animator;
    }
    // The delta can be given to play a frame longer than kFrame.
    void Frames(int frames, float delta = kFrame) {
        for (int i = 0; i < frames; ++i) scene.Tick(delta);
    }
    // Members are destroyed in reverse order of declaration. Declared after the scene, this record
    // would be gone while animators subscribed to it still existed.
    EnteredStates entered; // outlives the scene
    Scene scene;
};

TEST_F(AnimatorTest, ABoolMovesBetweenStatesFromTheFrameItIsSet) {
    Animator& animator = Make(EnemyController());
    EXPECT_EQ(animator.CurrentStateName(), "") << "the entry state is entered on the first frame";
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetBool("Run", true);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Run")));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Run"));
    animator.SetBool(Animator::StringToHash("Run"), false);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    // The list also proves that no state was entered in between, which looking at the current
    // state after a frame cannot show.
    EXPECT_EQ(entered.names, (Lines{"Idle", "Run", "Idle"}));

    // A second animator in the same scene reports to the same record, so entered is not compared
    // after this point.
    Animator& runner = Make(EnemyController(), "Runner");
    runner.SetBool("Run", true); // before its first frame, as a walking enemy is made
    Frames(1);
    EXPECT_TRUE(runner.IsInState("Run")) << "entry and the first transition share the first frame";
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesItAndIsConsumedOnce) {
    Animator& animator = Make(EnemyController());
    const int attack = Animator::StringToHash("Attack");
    animator.SetBool("Run", true);
    Frames(1); // Idle, then Run
    animator.SetTrigger(attack);
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Run")) << "nothing leaves Run on the trigger";
    EXPECT_TRUE(animator.GetBool(attack)) << "so it stays set";

    animator.SetBool("Run", false);
    // Run gives way to Idle in this frame, and the waiting trigger is used in the next: the two
    // transitions do not share a frame.
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool(attack)) << "taking the transition consumed it";
    // Attack was entered at time 0, so these three frames bring it to 0.75, still short of its
    // exit time.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Attack"));
    Frames(1); // normalised time 1: the exit time is reached
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Two more loops of Idle would show a second Attack if the trigger had not been consumed.
    Frames(8);
    EXPECT_EQ(entered.names, (Lines{"Idle", "Run", "Idle", "Attack", "Idle"}));

    animator.SetTrigger("Attack");
    // Set and reset between two frames, the trigger is gone before a transition could use it.
    animator.ResetTrigger("Attack");
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsDoNotReenterTheCurrentStateAndReenablingStartsOver) {
    Animator& animator = Make(EnemyController());
    Frames(1);
    animator.SetTrigger("Attack");
    // The first of these frames enters Attack and the second plays it to 0.25.
    Frames(2);
    animator.SetBool("Celebrate", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Celebrate")) << "from the middle of the attack";
    // Celebrate stays true, so its own condition holds in each of these frames. Entering the state
    // again would add further names to the list.
    Frames(6);
    EXPECT_EQ(entered.names, (Lines{"Idle", "Attack", "Celebrate"}));

    animator.GetGameObject().SetActive(false);
    // Switching the object on again resets the state but not the parameters. The next frame enters
    // Idle and, with Celebrate still true, moves straight on.
    animator.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(entered.names, (Lines{"Idle", "Attack", "Celebrate", "Idle", "Celebrate"}))
        << "back to the entry state; the parameters keep their values";
}

TEST(AnimatorConditions, FloatAndIntConditionsPickTheFirstTransitionThatHolds) {
    auto gauge = std::make_shared<AnimatorController>();
    gauge->name = "Gauge";
    gauge->parameters = {{.name = "Speed", .type = Type::Float}, {.name = "Combo", .type = Type::Int}};
    gauge->states = {{.name = "Idle", .loop = true}, {.name = "Fast"}, {.name = "Slow"}, {.name = "Three"}, {.name = "Big"}};
    // The order of this list decides when several transitions hold. With speed 3 and combo 3 both
    // Fast and Three would fit, and Fast comes first.
    gauge->transitions = {
        {.from = "Idle", .to = "Fast", .conditions = {{"Speed", Mode::Greater, 2.0f}}},
        {.from = "Idle", .to = "Slow", .conditions = {{"Speed", Mode::Less, -1.0f}}},
        {.from = "Idle", .to = "Three", .conditions = {{"Combo", Mode::Equals, 3.0f}}},
        {.from = "Idle", .to = "Big", .conditions = {{"Combo", Mode::NotEqual, 0.0f}, {"Combo", Mode::Greater, 4.0f}}},
    };
    const struct {
        float speed;
        int combo;
        const char* expected;
    } cases[] = {
        {2.0f, 0, "Idle"},  // greater is strict
        {2.5f, 0, "Fast"},
        {-1.0f, 0, "Idle"}, // and so is less
        {-1.5f, 0, "Slow"},
        {0.0f, 3, "Three"},
        {0.0f, 2, "Idle"},  // not 0, but not above 4: every condition must hold
        {0.0f, 5, "Big"},
        {3.0f, 3, "Fast"},  // both hold: the first authored wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", combo " << c.combo);
        // A new scene per case starts the machine at Idle again; the controller is shared, and the
        // parameter values are set on the case's own animator.
        Scene scene;
        Animator& animator = scene.CreateObject("Gauge").AddComponent<Animator>();
        ASSERT_TRUE(animator.SetController(gauge));
        animator.SetFloat("Speed", c.speed);
        animator.SetInteger(Animator::StringToHash("Combo"), c.combo);
        // Values can be read back before the first frame has entered a state.
        EXPECT_EQ(animator.GetFloat(Animator::StringToHash("Speed")), c.speed);
        EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Combo")), c.combo);
        // One frame is enough, since the entry into Idle and the first transition happen together.
        scene.Tick(kFrame);
        EXPECT_EQ(animator.CurrentStateName(), c.expected);
    }
}

TEST_F(AnimatorTest, ExitTimesWaitForPlaybackAndTheSpeedParameterScalesIt) {
    auto swing = std::make_shared<AnimatorController>();
    swing->name = "Hero";
    swing->parameters = {{.name = "Go", .type = Type::Trigger},
                         {.name = "AttackSpeed", .type = Type::Float, .defaultFloat = 1.0f}};
    // Swing plays once at a rate set by AttackSpeed, whose default of 1 leaves the clip at its own
    // duration.
    swing->states = {{.name = "Swing", .duration = 1.0f, .speedParameter = "AttackSpeed"},
                     {.name = "Rest", .duration = 1.0f, .loop = true}};
    // The way back to Swing needs both the trigger and the half-way point of Rest.
    swing->transitions = {{.from = "Swing", .to = "Rest", .hasExitTime = true, .exitTime = 1.0f},
                          {.from = "Rest", .to = "Swing", .conditions = {{"Go", Mode::If}}, .hasExitTime = true, .exitTime = 0.5f}};
    Animator& animator = Make(swing);
    // Plays the frames one at a time and notes the state after each, which shows the exact frame
    // of a change.
    auto states = [&](int frames) {
        Lines seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            seen.push_back(animator.CurrentStateName());
        }
        return seen;
    };

    // The frame that enters the entry state also plays it, so the times are 0.25, 0.5, 0.75 and 1,
    // and the fourth frame leaves.
    EXPECT_EQ(states(4), (Lines{"Swing", "Swing", "Swing", "Rest"})) << "a play-once clip leaves at its end";
    animator.SetTrigger("Go");
    // Rest was entered at 0: the first frame reaches 0.25 and the second 0.5, where the waiting
    // trigger is used.
    EXPECT_EQ(states(2), (Lines{"Rest", "Swing"})) << "the trigger waits for half way through the loop";

    animator.SetFloat("AttackSpeed", 2.0f);
    Frames(1);
    // 0.25 s at speed 2 over a clip of 1 s gives 0.5; the next frame reaches 1 and leaves.
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    EXPECT_EQ(states(1), (Lines{"Rest"})) << "twice the speed, half the time";

    Frames(3); // Rest at 0.75
    animator.SetTrigger("Go");
    // From 0.75 the frames reach 1, 1.25 and 1.5, and 1.5 is the half of the second loop.
    EXPECT_EQ(states(3), (Lines{"Rest", "Rest", "Swing"})) << "past the half of this loop: the next loop's half";

    // 0.5 s at speed 2 plays the whole Swing in a single frame.
    Frames(1, 0.5f); // back to Rest
    ASSERT_TRUE(animator.IsInState("Rest"));
    animator.SetTrigger("Go");
    Frames(1, 1.0f); // one long frame carries playback from 0 over 0.5 to 1
    EXPECT_TRUE(animator.IsInState("Swing")) << "a long frame does not jump over the exit time";
}

TEST(AnimatorEvents, AnEventFiresOncePerLoopWhateverTheFrameLength) {
    auto walk = std::make_shared<AnimatorController>();
    walk->name = "Walker";
    // Step is listed before Plant although it comes later in the loop, so the expected order shows
    // that events fire by time and not by their place in the list.
    walk->states = {{.name = "Walk", .duration = 1.0f, .loop = true, .events = {{0.5f, "Step"}, {0.0f, "Plant"}}}};
    // Each row adds up to 3 s, such as 12 frames of 0.25 s or a single frame of 3 s, so the same
    // calls are expected from all four.
    const struct {
        float delta;
        int frames;
    } cases[] = {{0.25f, 12}, {0.5f, 6}, {1.5f, 2}, {3.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.delta << " s");
        Scene scene;
        GameObject& object = scene.CreateObject("Walker");
        Animator& animator = object.AddComponent<Animator>();
        Foot& foot = object.AddComponent<Foot>();
        ASSERT_TRUE(animator.SetController(walk));
        Lines calls;
        animator.AddEventHandler("Step", [&] { calls.push_back("Step"); });
        animator.AddEventHandler("Plant", [&] { calls.push_back("Plant"); });
        // Plant now has a handler and a receiver, and both must be called: four plants, at 0, 1, 2
        // and 3.
        animator.AddEventReceiver("Plant", foot, &Foot::Plant);
        // In the last case a single Tick passes all seven events, which must still fire one by one
        // and in order.
        for (int i = 0; i < c.frames; ++i) scene.Tick(c.delta);
        // Three whole loops: a step at each half, a plant at the start of each loop and at 3.
        EXPECT_EQ(calls, (Lines{"Plant", "Step", "Plant", "Step", "Plant", "Step", "Plant"}));
        EXPECT_EQ(foot.plants, 4);
    }
}

TEST_F(AnimatorTest, EventsOfAPlayOnceStateFireOnceAndAnUnhandledEventIsReportedOnce) {
    auto strike = std::make_shared<AnimatorController>();
    strike->name = "Striker";
    // Done sits at the very end of Wind, at the same time as the exit to Strike, to test which of
    // the two comes first.
    strike->states = {{.name = "Wind", .duration = 1.0f, .events = {{0.5f, "Hit"}, {1.0f, "Done"}}},
                      {.name = "Strike", .duration = 0.5f, .loop = true, .events = {{0.5f, "DealDamage"}}}};
    strike->transitions = {{.from = "Wind", .to = "Strike", .hasExitTime = true, .exitTime = 1.0f}};
    LogCapture log;
    GameObject& object = scene.CreateObject("Striker");
    Animator& animator = object.AddComponent<Animator>();
    ASSERT_TRUE(animator.SetController(strike));
    Foot& foot = object.AddComponent<Foot>();
    Lines calls;
    animator.AddEventHandler("Hit", [&] { calls.push_back("Hit"); });
    animator.AddEventHandler("Done", [&] { calls.push_back("Done"); });
    animator.AddEventReceiver("Hit", foot, &Foot::Plant);

    Frames(4); // the event at the very end fires before the exit-time transition leaves
    EXPECT_EQ(calls, (Lines{"Hit", "Done"}));
    EXPECT_TRUE(animator.IsInState("Strike"));
    // A loop of Strike lasts 0.5 s, or two frames. DealDamage comes up in every loop, yet one
    // message is expected.
    Frames(8); // four loops of Strike with no handler for its event
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (Lines{"Animator on \"Striker\": no handler for the animation event \"DealDamage\" of state \"Strike\"."}));

    Scene other; // a receiver that is gone is not called
    GameObject& gone = other.CreateObject("Gone");
    int ghostCalls = 0;
    int hits = 0;
    Foot& ghost = gone.AddComponent<Foot>();
    // The component's own count disappears with it, so calls are counted in a local variable that
    // can be read after Destroy.
    ghost.tally = &ghostCalls;
    Animator& replay = gone.AddComponent<Animator>();
    ASSERT_TRUE(replay.SetController(strike));
    replay.AddEventReceiver("Hit", ghost, &Foot::Plant);
    // A handler on the same event proves that Hit did fire; without it, zero ghost calls could
    // simply mean that the event was not reached.
    replay.AddEventHandler("Hit", [&] { ++hits; });
    other.Destroy(ghost);
    for (int i = 0; i < 4; ++i) other.Tick(kFrame);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ghostCalls, 0);
    // The foot in the fixture's scene was called once by its own animator, and the replay in the
    // other scene added nothing to it.
    EXPECT_EQ(foot.plants, 1);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreWarnedAboutAndIgnored) {
    Animator& animator = Make(EnemyController());
    // Capturing starts after Make, so the list holds just the messages of the calls below.
    LogCapture log;
    animator.SetBool("Rn", true);
    animator.SetFloat("Run", 1.0f);
    // An id is a hash and cannot be turned back into a name, so an unknown one is reported as a
    // number. The id of Run is known and is reported by name in the SetInteger message.
    animator.SetTrigger(Animator::StringToHash("Nope"));
    animator.SetInteger(Animator::StringToHash("Run"), 1);
    // Reading an unknown parameter gives false and a warning of its own, the fifth in the list.
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("Rn")));
    const std::string id = std::to_string(Animator::StringToHash("Nope"));
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (Lines{"Animator on \"Enemy\": SetBool: there is no parameter \"Rn\"; ignored.",
                     "Animator on \"Enemy\": SetFloat: \"Run\" is of type Bool, not Float; ignored.",
                     "Animator on \"Enemy\": SetTrigger: there is no parameter with id " + id + "; ignored.",
                     "Animator on \"Enemy\": SetInteger: \"Run\" is of type Bool, not Int; ignored.",
                     "Animator on \"Enemy\": GetBool: there is no parameter with id " +
                         std::to_string(Animator::StringToHash("Rn")) + "; ignored."}));
    // Had SetFloat or SetInteger changed Run in spite of its type, the machine would leave Idle
    // here.
    Frames(2);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST(AnimatorIds, ParameterIdsAreStableHashesOfTheirNames) {
    // The hash has its top bit set, so as an int it is negative; the cast makes both sides the
    // same type.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu)); // FNV-1a: the same on every build
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Run")));
    EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("Celebrate"));
}

} // namespace
