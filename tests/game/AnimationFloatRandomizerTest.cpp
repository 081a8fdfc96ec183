// A state's random float: set on every entry into its own state, within the range, and nowhere else.
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/AnimationFloatRandomizer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::AnimatorConditionMode;
using Engine::AnimatorParameterType;

// A quarter of the 1 s each state lasts, so every test step is one short tick.
constexpr float kFrame = 0.25f;

/// Idle and Run, switched by a bool, with a float the randomizer sets.
std::shared_ptr<Engine::AnimatorController> Controller() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->name = "Idler";
    c->parameters = {{.name = "Run", .type = AnimatorParameterType::Bool},
                     {.name = "Offset", .type = AnimatorParameterType::Float}};
    c->states = {{.name = "Idle", .duration = 1.0f, .loop = true}, {.name = "Run", .duration = 1.0f, .loop = true}};
    // If passes while the bool Run is true and IfNot while it is false, so setting the bool and
    // ticking once is enough to change state in either direction.
    c->transitions = {{.from = "Idle", .to = "Run", .conditions = {{"Run", AnimatorConditionMode::If}}},
                      {.from = "Run", .to = "Idle", .conditions = {{"Run", AnimatorConditionMode::IfNot}}}};
    c->entryState = "Idle";
    return c;
}

TEST(AnimationFloatRandomizer, SetsItsFloatOnEachEntryIntoItsStateOnly) {
    Engine::Scene scene;
    Engine::GameObject& object = scene.CreateObject("Idler");
    auto& animator = object.AddComponent<Engine::Animator>();
    ASSERT_TRUE(animator.SetController(Controller()));
    auto& randomizer = object.AddComponent<AnimationFloatRandomizer>();
    // Set after the component is added but before the first tick, so the very first entry into
    // Idle already draws from this range.
    randomizer.state = "Idle";
    randomizer.target = "Offset";
    randomizer.randomRange = {2.0f, 3.0f};
    const int offset = Engine::Animator::StringToHash("Offset");

    scene.Tick(kFrame); // enters Idle
    const float first = animator.GetFloat(offset);
    EXPECT_GE(first, 2.0f);
    EXPECT_LE(first, 3.0f);

    // A marker outside the 2 to 3 range: if it is still there in Run, nothing was drawn, and a
    // value of 2 or more after the return to Idle can only be a new draw.
    animator.SetFloat(offset, -1.0f);
    animator.SetBool("Run", true);
    scene.Tick(kFrame);
    ASSERT_TRUE(animator.IsInState("Run"));
    EXPECT_EQ(animator.GetFloat(offset), -1.0f) << "entering another state leaves it alone";

    animator.SetBool("Run", false);
    scene.Tick(kFrame);
    ASSERT_TRUE(animator.IsInState("Idle"));
    EXPECT_GE(animator.GetFloat(offset), 2.0f) << "every entry draws again";

    // With both ends at 4, a draw would give exactly 4, while the value left from the last entry
    // is at most 3. The check below 3 therefore proves that the disabled component wrote nothing
    // on this round trip.
    randomizer.randomRange = {4.0f, 4.0f};
    randomizer.SetEnabled(false);
    animator.SetBool("Run", true);
    scene.Tick(kFrame);
    animator.SetBool("Run", false);
    scene.Tick(kFrame);
    EXPECT_LE(animator.GetFloat(offset), 3.0f) << "a disabled behaviour does nothing";

    // The animator is already in Idle here, so it has to leave for Run and come back to produce
    // another entry.
    randomizer.SetEnabled(true);
    animator.SetBool("Run", true);
    scene.Tick(kFrame);
    animator.SetBool("Run", false);
    scene.Tick(kFrame);
    EXPECT_EQ(animator.GetFloat(offset), 4.0f) << "a range of one value gives that value";
}

TEST(AnimationFloatRandomizer, WithoutAnAnimatorBesideItSaysSo) {
    Engine::Scene scene;
    // The capture exists before the component is added, and no tick follows, so the warning has to
    // be raised while the component is being added.
    Engine::LogCapture log;
    auto& randomizer = scene.CreateObject("Lonely").AddComponent<AnimationFloatRandomizer>();
    (void)randomizer;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no Animator beside it"));
}

} // namespace
