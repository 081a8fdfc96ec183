// Timing of single tweens driven by a real scene: progress, eases, delays, loops, start values,
// speed, time scale and the library's defaults.
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/tween/TweenSceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::TweenSceneTest;
using ::testing::ElementsAre;

namespace {

class TweenTiming : public TweenSceneTest {};

TEST_F(TweenTiming, MovesAlongItsEaseAndEndsOnTheFrameItsTimeRunsOut) {
    Tweener<glm::vec3>& move = Move(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    move.OnStart(Note("start")).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Run(3);
    EXPECT_NEAR(transform.Position().x, 3.0f, 1e-4f);
    EXPECT_THAT(journal, ElementsAre("start"));
    Run(6);
    EXPECT_NEAR(transform.Position().x, 9.0f, 1e-4f);
    EXPECT_TRUE(move.IsPlaying());
    Run(1);
    EXPECT_EQ(transform.Position(), glm::vec3(10, 0, 0));
    EXPECT_THAT(journal, ElementsAre("start", "step", "complete", "kill"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);

    // Float frame times add up short of the length; the tween still ends on the frame it should.
    Value value;
    Tweener<float>& fine = Linear(value, 1.0f, 1.0f);
    const TweenHandle kept = fine;
    Run(49, 0.02f);
    EXPECT_TRUE(kept.IsActive());
    Run(1, 0.02f);
    EXPECT_EQ(value.current, 1.0f);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(kept.Get(), nullptr); // dropped at the end of the pass that completed it
}

TEST_F(TweenTiming, TheEaseShapesProgress) {
    struct Case {
        EaseCurve ease;
        float atHalf; // of a tween from 0 to 10
    };
    const Case cases[] = {
        {Ease::InQuad, 2.5f},
        {Ease::OutCubic, 8.75f},
        {Ease::InBounce, 10.0f * (1.0f - 0.765625f)},
        {EaseCurve([](float t) { return t < 0.5f ? 0.0f : 1.0f; }), 10.0f},
    };
    for (const Case& c : cases) {
        Value value;
        Tweener<float>& tween = Linear(value, 10.0f, 1.0f).SetEase(c.ease);
        Run(5);
        EXPECT_NEAR(value.current, c.atHalf, 1e-4f);
        tween.Kill();
    }
    // Without an ease of its own a tween takes the library's default, OutQuad.
    Value plain;
    tweens.Create<Tweener<float>>(plain.Getter(), plain.Setter(), 10.0f, 1.0f);
    Run(5);
    EXPECT_NEAR(plain.current, 7.5f, 1e-4f);

    // A custom curve is not forced onto the end value: a punch comes back to the start.
    Value punched;
    Linear(punched, 10.0f, 1.0f).SetEase(EaseCurve([](float t) { return 4.0f * t * (1.0f - t); }));
    Run(5);
    EXPECT_NEAR(punched.current, 10.0f, 1e-4f);
    Run(5);
    EXPECT_NEAR(punched.current, 0.0f, 1e-4f);
}

TEST_F(TweenTiming, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    transform.SetPosition({1, 0, 0});
    Move(transform, {11, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Run(3);
    EXPECT_TRUE(journal.empty());
    transform.SetPosition({6, 0, 0}); // moved by something else while the tween waits
    Run(2);
    EXPECT_THAT(journal, ElementsAre("start"));
    EXPECT_NEAR(transform.Position().x, 6.0f, 1e-4f);
    Run(5);
    EXPECT_NEAR(transform.Position().x, 8.5f, 1e-4f);
    Run(5);
    EXPECT_EQ(transform.Position().x, 11.0f);
}

TEST_F(TweenTiming, LoopsRestartOrPlayBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        float atOnePointTwo; // 0.2 s into the second loop, OutQuad from 0 to 10
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 3.6f, 10.0f}, // from the start again: OutQuad(0.2)
        {LoopType::Yoyo, 2, 9.6f, 0.0f},     // backwards, the curve mirrored: OutQuad(0.8)
        {LoopType::Yoyo, 3, 9.6f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        Value value;
        int steps = 0;
        int completions = 0;
        Linear(value, 10.0f, 1.0f)
            .SetEase(Ease::OutQuad)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        Run(12);
        EXPECT_NEAR(value.current, c.atOnePointTwo, 1e-3f);
        EXPECT_EQ(steps, 1);
        Run(10 * c.loops - 12);
        EXPECT_EQ(value.current, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
        Run(1);
    }
}

TEST_F(TweenTiming, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
    Value value;
    int steps = 0;
    Tweener<float>& loop = Linear(value, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    loop.OnComplete(Note("complete")).OnKill(Note("kill"));
    Run(103);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(steps, 10);
    EXPECT_NEAR(value.current, 3.0f, 1e-3f);
    // Loop 11 plays forwards; completing ends it where it ends.
    loop.Complete();
    EXPECT_EQ(value.current, 10.0f);
    EXPECT_EQ(loop.CompletedLoops(), 11);
    EXPECT_THAT(journal, ElementsAre("complete", "kill"));
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TweenTiming, FromAndRelativeChooseTheStart) {
    // From a value: set at once, even before a delay runs out.
    transform.SetLocalScale({1, 1, 1});
    Scale(transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).From(glm::vec3(0.0f));
    EXPECT_EQ(transform.LocalScale(), glm::vec3(0.0f));
    Run(15);
    EXPECT_NEAR(transform.LocalScale().x, 0.5f, 1e-4f);

    // From with no value: plays from the end value back to where it stands.
    Value back;
    back.current = 4.0f;
    Tweener<float>& reversed = Linear(back, 10.0f, 1.0f).From();
    EXPECT_EQ(back.current, 10.0f);
    EXPECT_EQ(reversed.EndValue(), 4.0f);
    Run(5);
    EXPECT_NEAR(back.current, 7.0f, 1e-4f);

    // Relative: the end is an offset from the start read when the tween starts.
    Value offset;
    offset.current = 3.0f;
    Linear(offset, 2.0f, 1.0f).SetRelative().SetDelay(0.2f);
    offset.current = 5.0f;
    Run(12);
    EXPECT_EQ(offset.current, 7.0f);
}

TEST_F(TweenTiming, SpeedBasedTweensWorkOutTheirDuration) {
    Tweener<glm::vec3>& move = Move(transform, {0, 6, 8}, 5.0f).SetEase(Ease::Linear).SetSpeedBased();
    Run(1);
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f); // 10 units at 5 a second
    Run(9);
    EXPECT_NEAR(glm::length(transform.Position()), 5.0f, 1e-4f);
    Run(10);
    EXPECT_EQ(transform.Position(), glm::vec3(0, 6, 8));
}

TEST_F(TweenTiming, ScaledTweensStandWhileTheTimeScaleIsZeroAndUnscaledOnesGoOn) {
    Value scaled;
    Value unscaled;
    Linear(scaled, 10.0f, 1.0f);
    Linear(unscaled, 10.0f, 1.0f).SetUnscaledTime();
    Run(2);
    scene.GetTime().SetTimeScale(0.0f);
    Run(3);
    EXPECT_NEAR(scaled.current, 2.0f, 1e-4f);
    EXPECT_NEAR(unscaled.current, 5.0f, 1e-4f);
    scene.GetTime().SetTimeScale(2.0f);
    Run(1);
    EXPECT_NEAR(scaled.current, 4.0f, 1e-4f);
    EXPECT_NEAR(unscaled.current, 6.0f, 1e-4f);
}

// Tweens move between Update and LateUpdate, and one made in Update moves in the same frame.
TEST_F(TweenTiming, TweensMoveAtTheirPointOfTheFrame) {
    struct Watcher : Component {
        std::vector<float> seen;
        bool startTween = true;
        void Update() override {
            if (startTween) Move(GetTransform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
            startTween = false;
            seen.push_back(GetTransform().Position().x);
        }
        void LateUpdate() override { seen.push_back(GetTransform().Position().x); }
    };
    Watcher& watcher = object.AddComponent<Watcher>();
    Run(2);
    ASSERT_EQ(watcher.seen.size(), 4u);
    EXPECT_EQ(watcher.seen[0], 0.0f);
    EXPECT_NEAR(watcher.seen[1], 1.0f, 1e-4f);
    EXPECT_NEAR(watcher.seen[2], 1.0f, 1e-4f);
    EXPECT_NEAR(watcher.seen[3], 2.0f, 1e-4f);
}

TEST_F(TweenTiming, SettingsGiveNewTweensTheirDefaults) {
    Value before;
    Tweener<float>& old = tweens.Create<Tweener<float>>(before.Getter(), before.Setter(), 1.0f, 1.0f);

    TweenSettings settings;
    settings.defaultEase = Ease::InQuad;
    settings.defaultAutoKill = false;
    settings.defaultUnscaledTime = true;
    settings.defaultLoopType = LoopType::Yoyo;
    tweens.Init(settings);
    EXPECT_EQ(tweens.Settings().defaultEase.Shape(), Ease::InQuad);
    Value value;
    Tweener<float>& made = tweens.Create<Tweener<float>>(value.Getter(), value.Setter(), 10.0f, 1.0f).SetLoops(2);
    EXPECT_EQ(made.GetEase().Shape(), Ease::InQuad);
    EXPECT_TRUE(made.UsesUnscaledTime());
    EXPECT_EQ(made.GetLoopType(), LoopType::Yoyo);
    EXPECT_EQ(old.GetEase().Shape(), Ease::OutQuad);
    EXPECT_TRUE(old.AutoKill());

    // Without auto-kill a completed tween stays, still and active, and can play again.
    made.OnKill(Note("kill"));
    Run(20);
    EXPECT_EQ(value.current, 0.0f);
    EXPECT_TRUE(made.IsActive());
    EXPECT_TRUE(made.IsComplete());
    EXPECT_FALSE(made.IsPlaying());
    value.current = 99.0f;
    made.Restart();
    EXPECT_EQ(value.current, 0.0f);
    Run(5);
    EXPECT_NEAR(value.current, 2.5f, 1e-4f);
    EXPECT_TRUE(journal.empty());
    made.Kill();
    EXPECT_THAT(journal, ElementsAre("kill"));
}

TEST_F(TweenTiming, PausedTweensHoldTheirPlace) {
    Value value;
    Tweener<float>& tween = Linear(value, 10.0f, 1.0f);
    Run(3);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Run(5);
    EXPECT_NEAR(value.current, 3.0f, 1e-4f);
    tween.Play();
    Run(2);
    EXPECT_NEAR(value.current, 5.0f, 1e-4f);
}

} // namespace
