// One frame's phases, recorded by a component, a frame system and tasks, must come in the
// documented order.
#include "engine/async/TaskScheduler.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Journal = std::vector<std::string>;

class PhaseSystem : public FrameSystem {
public:
    explicit PhaseSystem(Scene&) {}
    // Null until the test points it at its own journal. The hooks below dereference it unchecked,
    // so it must be set before the scene's first tick.
    Journal* journal = nullptr;
    void OnInput() override { journal->push_back("input"); }
    void OnPhysicsStep(float) override { journal->push_back("physics step"); }
    void OnTweens(float, float) override { journal->push_back("tweens"); }
    void OnRender() override { journal->push_back("render"); }
};

class PhaseComponent : public Component {
public:
    explicit PhaseComponent(Journal& journal) : _journal(journal) {}
    bool destroyInLateUpdate = false;

protected:
    void Start() override { _journal.push_back("Start"); }
    void FixedUpdate() override { _journal.push_back("FixedUpdate"); }
    void Update() override { _journal.push_back("Update"); }
    void LateUpdate() override {
        _journal.push_back("LateUpdate");
        // Destroying here is deferred: the render phase and the end-of-frame tasks still run
        // before OnDestroy is journalled.
        if (destroyInLateUpdate) Destroy(GetGameObject());
    }
    void OnDestroy() override { _journal.push_back("OnDestroy"); }

private:
    Journal& _journal;
};

// A coroutine whose entries mark where in a frame each kind of wait resumes. The first wait ends
// inside a physics step, between FixedUpdate and the systems' step; the second ends in the
// following tick, after Update and before the tweens.
Task WaitOn(TaskScheduler& tasks, Journal& journal) {
    co_await tasks.DelayPhysicsSteps(1);
    journal.push_back("task after physics step");
    co_await tasks.NextFrame();
    journal.push_back("task at update");
    co_await tasks.EndOfFrame();
    journal.push_back("task at end of frame");
}

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    Journal journal;
    Scene scene;
    scene.System<PhaseSystem>().journal = &journal;
    EXPECT_EQ(&scene.System<PhaseSystem>(), &scene.System<PhaseSystem>()) << "one instance per scene";
    PhaseComponent& component = scene.CreateObject("Probe").AddComponent<PhaseComponent>(journal);
    WaitOn(scene.Tasks(), journal);

    scene.Tick(Time::kFixedDeltaTime); // exactly one physics step
    EXPECT_EQ(journal, (Journal{"input", "Start", "FixedUpdate", "task after physics step", "physics step", "Update",
                                "tweens", "LateUpdate", "render"}));
    journal.clear();

    component.destroyInLateUpdate = true;
    // With no time passing no physics step is due, so the second list has no FixedUpdate or
    // physics step. Start is missing too, since it ran in the first tick.
    scene.Tick(0.0f);
    EXPECT_EQ(journal, (Journal{"input", "Update", "task at update", "tweens", "LateUpdate", "render",
                                "task at end of frame", "OnDestroy"}));
}

TEST(FrameOrder, TimeScaleZeroRunsNoPhysicsStepsAndFreezesScaledWaits) {
    Journal journal;
    Scene scene;
    scene.System<PhaseSystem>().journal = &journal;
    scene.GetTime().SetTimeScale(0.0f);
    bool scaledDone = false, unscaledDone = false;
    // Everything the coroutine needs comes in as parameters, because captures would live in the
    // lambda object and not in the coroutine's frame. The flags are references, so they must
    // outlive the wait.
    auto wait = [](TaskScheduler& tasks, float seconds, bool scaled, bool& done) -> Task {
        co_await (scaled ? tasks.Delay(seconds) : tasks.DelayUnscaled(seconds));
        done = true;
    };
    wait(scene.Tasks(), 0.5f, true, scaledDone);
    wait(scene.Tasks(), 0.5f, false, unscaledDone);
    // 60 ticks of 1/60 s make one second of real time, well past the unscaled 0.5 s, while the
    // scaled clock stands still.
    for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "physics step"), 0);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(unscaledDone);

    scene.GetTime().SetTimeScale(1.0f);
    // 30 ticks of 1/60 s make 0.5 s of scaled time, which ends the scaled wait. The journal held
    // no steps before this loop, so the 25 counted below all come from it.
    for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(scaledDone);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "physics step"), 25) << "0.5 s of steps of 0.02 s";
}

} // namespace
