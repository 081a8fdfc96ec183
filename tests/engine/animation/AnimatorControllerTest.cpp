/*
 * Checks how faults in an animator controller are found and what an Animator does with a faulty
 * one. A valid controller serves as the base: the first test spoils one detail of it per case and
 * looks for the exact message from Validate, and the second offers a spoiled controller to an
 * Animator that already runs a valid one. Both rest on the base having no faults of its own, which
 * is checked before the cases run.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// The smallest controller that gives the cases something to spoil; their messages rely on its
// order, such as Idle being states[0]. Speed is used by no transition and is there for the case
// that tests a Float with Equals. The entry state is left unset, which Validate accepts.
AnimatorController Sound() {
    AnimatorController c;
    c.name = "Test";
    c.parameters = {{.name = "Run", .type = Type::Bool}, {.name = "Speed", .type = Type::Float}};
    c.states = {{.name = "Idle", .loop = true, .events = {{0.5f, "Step"}}}, {.name = "Run", .loop = true}};
    c.transitions = {{.from = "Idle", .to = "Run", .conditions = {{"Run", Mode::If}}}};
    return c;
}

TEST(AnimatorControllerCheck, EachFaultIsNamedWithItsField) {
    // Without this, a fault already present in the base could make a case pass for the wrong
    // reason.
    EXPECT_TRUE(Sound().Validate().empty());
    // The lambdas capture nothing, so they convert to the plain function pointer. An empty from is
    // written as "any state" in a message, as the exitTime case shows.
    const struct {
        void (*spoil)(AnimatorController&);
        const char* fault;
    } cases[] = {
        {[](AnimatorController& c) { c.transitions[0].to = "Rn"; }, "transitions[0] (Idle -> Rn): to \"Rn\" is not a state"},
        {[](AnimatorController& c) { c.transitions[0].from = "Walk"; }, "transitions[0] (Walk -> Run): from \"Walk\" is not a state"},
        {[](AnimatorController& c) { c.transitions[0].conditions[0].parameter = "Rnn"; },
         "transitions[0] (Idle -> Run): condition on unknown parameter \"Rnn\""},
        {[](AnimatorController& c) { c.transitions[0].conditions[0].mode = Mode::Greater; },
         "transitions[0] (Idle -> Run): condition Greater cannot test the Bool parameter \"Run\""},
        {[](AnimatorController& c) { c.transitions[0].conditions[0] = {"Speed", Mode::Equals, 1.0f}; },
         "transitions[0] (Idle -> Run): condition Equals cannot test the Float parameter \"Speed\""},
        {[](AnimatorController& c) { c.transitions.push_back({.from = "", .to = "Idle", .hasExitTime = true, .exitTime = -1.0f}); },
         "transitions[1] (any state -> Idle): exitTime must not be negative"},
        {[](AnimatorController& c) { c.states[1].name = "Idle"; }, "states[1] \"Idle\": is named twice"},
        {[](AnimatorController& c) { c.states[0].duration = 0.0f; }, "states[0] \"Idle\": duration must be above 0 seconds"},
        {[](AnimatorController& c) { c.states[1].speed = -1.0f; }, "states[1] \"Run\": speed must not be negative"},
        {[](AnimatorController& c) { c.states[0].events[0].normalizedTime = 1.5f; },
         "states[0] \"Idle\": events[0] \"Step\" normalizedTime must be within 0..1"},
        {[](AnimatorController& c) { c.states[0].events[0].function.clear(); }, "states[0] \"Idle\": events[0] names no function"},
        {[](AnimatorController& c) { c.states[1].speedParameter = "Run"; },
         "states[1] \"Run\": speedParameter \"Run\" is not a Float parameter"},
        {[](AnimatorController& c) { c.entryState = "Nowhere"; }, "entryState \"Nowhere\" is not a state"},
        {[](AnimatorController& c) { c.parameters[1].name = "Run"; }, "parameters[1] \"Run\": is named twice"},
        {[](AnimatorController& c) { c.parameters[0].name.clear(); }, "parameters[0] \"\": has no name"},
        {[](AnimatorController& c) { c.states.clear(); }, "has no states"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new copy for each case, so one case's change cannot reach the next.
        AnimatorController controller = Sound();
        c.spoil(controller);
        const std::vector<std::string> faults = controller.Validate();
        const std::string expected = std::string("Animator controller \"Test\": ") + c.fault;
        // Searches the list instead of comparing it whole, because one change can cause several
        // faults: renaming states[1] to Idle also leaves the transition to Run without its target.
        EXPECT_NE(std::find(faults.begin(), faults.end(), expected), faults.end()) << "got " << testing::PrintToString(faults);
    }
}

TEST(AnimatorControllerCheck, AnAnimatorRefusesAFaultyControllerAndKeepsItsOwn) {
    Scene scene;
    Animator& animator = scene.CreateObject("Enemy").AddComponent<Animator>();
    const auto sound = std::make_shared<AnimatorController>(Sound());
    ASSERT_TRUE(animator.SetController(sound));
    scene.Tick(0.25f);
    // Set but not yet acted on, since no frame follows before the refusal. Both the current state
    // and this value have to survive it.
    animator.SetBool("Run", true);

    // A separate object, so spoiling it leaves the controller that the animator is using
    // untouched.
    auto faulty = std::make_shared<AnimatorController>(Sound());
    faulty->transitions[0].to = "Rn";
    LogCapture log;
    EXPECT_FALSE(animator.SetController(faulty));
    // The animator puts its object's name in front of the message from Validate.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Animator on \"Enemy\": Animator controller \"Test\": transitions[0] (Idle -> Rn): to \"Rn\" is not a state"}));
    EXPECT_EQ(animator.Controller(), sound.get());
    // The kept controller takes Idle to Run on the value set before the refusal; an animator that
    // had started over without its parameters would stay in Idle.
    scene.Tick(0.25f);
    EXPECT_TRUE(animator.IsInState("Run")) << "the machine ran on with its parameters";
}

} // namespace
