// Ending tweens: kill with and without completing, by target and id, from inside callbacks,
// through stored handles, and with the objects they belong to.
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenSceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::TweenSceneTest;
using ::testing::ElementsAre;

namespace {

class TweenKill : public TweenSceneTest {};

TEST_F(TweenKill, KillWithOrWithoutCompleting) {
    struct Case {
        const char* name;
        float delay;
        bool complete;
        float value;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"running, left where it is", 0.0f, false, 4.0f, {"start", "kill"}},
        {"running, completed", 0.0f, true, 10.0f, {"start", "step", "complete", "kill"}},
        {"still waiting, left alone", 1.0f, false, 0.0f, {"kill"}},
        {"still waiting, completed", 1.0f, true, 10.0f, {"start", "step", "complete", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Value value;
        Tweener<float>& tween = Linear(value, 10.0f, 1.0f).SetDelay(c.delay);
        tween.OnStart(Note("start")).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
        Run(4);
        tween.Kill(c.complete);
        tween.Kill(true); // a second kill does nothing
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value.current, c.value);
        EXPECT_EQ(journal, c.journal);
        Run(3);
        EXPECT_EQ(value.current, c.value);
    }
}

TEST_F(TweenKill, KillByTargetOrIdEndsOnlyItsOwn) {
    GameObject& other = scene.CreateObject("Other");
    Value mine, mineToo, inSequence, others, numbered, late;
    Linear(mine, 10, 1.0f).SetTarget(object).SetId("pop");
    Linear(mineToo, 10, 1.0f).SetTarget(object);
    tweens.CreateSequence().Append(Linear(inSequence, 10, 1.0f)).SetTarget(object);
    Linear(others, 10, 1.0f).SetTarget(other).SetId("pop");
    Linear(numbered, 10, 1.0f).SetId(7);
    Move(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear); // tagged with the transform, not its object
    Run(2);
    Linear(late, 10, 1.0f).SetTarget(object); // made this frame, not yet moved

    EXPECT_EQ(tweens.KillById(TweenId{}), 0);
    EXPECT_EQ(tweens.KillByTarget(object), 4);
    EXPECT_EQ(tweens.KillById("pop"), 1);
    EXPECT_EQ(tweens.KillById(7, true), 1);
    EXPECT_EQ(numbered.current, 10.0f);
    Run(1);
    EXPECT_NEAR(mine.current + mineToo.current + inSequence.current, 6.0f, 1e-4f);
    EXPECT_EQ(late.current, 0.0f);
    EXPECT_NEAR(others.current, 2.0f, 1e-4f);
    EXPECT_NEAR(transform.Position().x, 3.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_EQ(tweens.KillByTarget(transform), 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenKill, CallbacksMayKillAnythingAndNewTweensWaitForTheNextPass) {
    GameObject& other = scene.CreateObject("Other");
    Value a, b, c;
    Tweener<float>& first = Linear(a, 10, 1.0f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Linear(b, 10, 1.0f).SetTarget(other).OnKill(Note("b kill"));
    first.OnUpdate([&] {
        if (a.current < 2.9f) return;
        tweens.KillByTarget(other); // later in this pass
        first.Kill();               // itself, mid-callback
        Linear(c, 10, 1.0f);
    });
    Run(3);
    EXPECT_NEAR(a.current, 3.0f, 1e-4f);
    EXPECT_NEAR(b.current, 2.0f, 1e-4f);
    EXPECT_EQ(c.current, 0.0f);
    EXPECT_THAT(journal, ElementsAre("b kill", "a kill"));
    Run(1);
    EXPECT_NEAR(a.current, 3.0f, 1e-4f);
    EXPECT_NEAR(c.current, 1.0f, 1e-4f);

    // Completion that kills everything, itself included, still ends with a single OnKill.
    journal.clear();
    Value d;
    Linear(d, 1, 0.1f).OnComplete([&] { tweens.KillAll(); }).OnKill(Note("d kill"));
    Run(2);
    EXPECT_THAT(journal, ElementsAre("d kill"));
    EXPECT_NEAR(c.current, 2.0f, 1e-4f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // Completing itself at the end of its first loop lands on the end of its last, once.
    Value e;
    int completions = 0;
    Tweener<float>& looped = Linear(e, 10, 0.1f).SetLoops(3, LoopType::Yoyo).SetAutoKill(false);
    looped.OnStepComplete([&] { looped.Complete(); }).OnComplete([&] { ++completions; });
    Run(1, 0.15f);
    Run(2);
    EXPECT_EQ(e.current, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(looped.CompletedLoops(), 3);
}

TEST_F(TweenKill, AStoredHandleReachesItsTweenOnlyWhileItLives) {
    Value value;
    TweenHandle handle = tweens.CreateSequence().Append(Linear(value, 10, 1.0f)).OnKill(Note("kill"));
    EXPECT_TRUE(handle.IsActive());
    Run(5);
    handle.Kill();
    EXPECT_THAT(journal, ElementsAre("kill"));
    Run(1);
    EXPECT_EQ(handle.Get(), nullptr);
    handle.Kill(true);
    handle.Complete();
    EXPECT_NEAR(value.current, 5.0f, 1e-4f);
    EXPECT_FALSE(TweenHandle().IsActive());
}

// A tween's memory belongs to its manager's pool; a handle kept past the scene still frees its part
// of it safely (AddressSanitizer sees any use of a freed pool).
TEST(TweenHandleTest, AHandleKeptPastItsSceneFindsNothing) {
    TweenHandle handle;
    {
        Scene scene;
        float value = 0.0f;
        TweenManager& tweens = scene.System<TweenManager>();
        Sequence& sequence = tweens.CreateSequence();
        sequence.Append(tweens.Create<Tweener<float>>([&value] { return value; },
                                                      [&value](const float& v) { value = v; }, 1.0f, 1.0f));
        handle = sequence;
        scene.Tick(0.5f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle.IsActive());
}

// Every callback below reaches into the component's memory, so a single call after the object is
// freed shows up under AddressSanitizer.
// Like an enemy, it is destroyed late in a frame and kills its own tweens as it goes.
struct Holder : Component {
    int calls = 0;
    bool destroyInLateUpdate = false;
    void LateUpdate() override {
        if (destroyInLateUpdate) Destroy(GetGameObject());
    }
    void OnDestroy() override { GetScene().System<TweenManager>().KillByTarget(*this); }
};

TEST_F(TweenKill, TweensDieSilentlyWithTheirObjects) {
    GameObject& doomed = scene.CreateObject("Doomed");
    Holder& holder = doomed.AddComponent<Holder>();
    int calls = 0;
    auto touch = [&holder, &calls] {
        ++holder.calls;
        ++calls;
    };
    Value free, afterwards;
    Move(doomed.GetTransform(), {10, 0, 0}, 1.0f).OnUpdate(touch).OnComplete(touch).OnKill(touch);
    ShakePosition(doomed.GetTransform(), 1.0f).OnKill(touch);
    Path(doomed.GetTransform(), {{0, 5, 0}, {5, 5, 0}}, 1.0f).OnKill(touch);
    Linear(free, 10, 1.0f).SetTarget(holder).OnUpdate(touch).OnKill(touch);
    tweens.CreateSequence().Append(Linear(free, 10, 1.0f).OnKill(touch)).SetTarget(holder).OnKill(touch);
    // A sequence that outlives the object: only its tween on the object stops.
    tweens.CreateSequence()
        .Append(Move(doomed.GetTransform(), {0, 0, 10}, 1.0f).OnUpdate(touch).OnKill(touch))
        .Append(Linear(afterwards, 10, 1.0f));
    Run(2);
    holder.destroyInLateUpdate = true;
    Run(1);
    const int before = calls;
    EXPECT_GT(before, 0);
    Run(20);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(afterwards.current, 10.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // An object destroyed by its own tween's callback gets nothing more, not even OnKill.
    GameObject& self = scene.CreateObject("Self");
    int selfCalls = 0;
    Tweener<glm::vec3>& move = Move(self.GetTransform(), {1, 0, 0}, 1.0f);
    move.OnUpdate([&] {
        ++selfCalls;
        Destroy(self);
    });
    move.OnKill([&] { ++selfCalls; });
    Scale(self.GetTransform(), 2.0f, 1.0f).OnUpdate([&] { ++selfCalls; });
    Run(5);
    EXPECT_EQ(selfCalls, 1);
}

} // namespace
