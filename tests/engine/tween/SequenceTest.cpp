// Sequences over a real scene: layout of append, join, insert and intervals, the order of tweens
// on one value, loops, nesting, refusals and kills.
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "tests/engine/tween/TweenSceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::TweenSceneTest;
using ::testing::ElementsAre;

namespace {

class SequenceTiming : public TweenSceneTest {};

TEST_F(SequenceTiming, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    Value a, b, c, d;
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(Linear(a, 10, 1.0f).OnComplete(Note("a")))
        .Join(Linear(b, 10, 0.5f).OnComplete(Note("b")))
        .AppendInterval(0.5f)
        .Append(Linear(c, 10, 1.0f).OnComplete(Note("c")))
        .Insert(0.2f, Linear(d, 10, 0.5f).SetDelay(0.3f).OnComplete(Note("d")))
        .AppendCallback(Note("callback"))
        .PrependInterval(0.5f)
        .OnComplete(Note("sequence"));
    // a and b from 0.5, d waits from 0.7 and moves from 1.0, c from 2.0; 3 s in all.
    EXPECT_DOUBLE_EQ(sequence.Span(), 3.0);

    Run(3);
    EXPECT_EQ(a.current + b.current + c.current + d.current, 0.0f);
    Run(5);
    EXPECT_NEAR(a.current, 3.0f, 1e-4f);
    EXPECT_NEAR(b.current, 6.0f, 1e-4f);
    EXPECT_EQ(d.current, 0.0f);
    Run(2);
    EXPECT_EQ(b.current, 10.0f);
    EXPECT_THAT(journal, ElementsAre("b"));
    Run(3);
    EXPECT_NEAR(d.current, 6.0f, 1e-4f);
    Run(2);
    EXPECT_THAT(journal, ElementsAre("b", "a", "d"));
    EXPECT_EQ(c.current, 0.0f);
    Run(10);
    EXPECT_NEAR(c.current, 5.0f, 1e-4f);
    Run(5);
    EXPECT_EQ(c.current, 10.0f);
    EXPECT_THAT(journal, ElementsAre("b", "a", "d", "c", "callback", "sequence"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Tweens that start together on one value run in the order they were added, every update: the
// second reads its start after the first has written, and is the one that shows while both run.
TEST_F(SequenceTiming, TweensOnOneValueApplyInTheOrderTheyWereAdded) {
    Value strength;
    strength.current = 1.0f;
    tweens.CreateSequence().Join(Linear(strength, 5.0f, 0.1f)).Join(Linear(strength, 0.0f, 0.2f));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Run(1, 0.05f);
        seen.push_back(strength.current);
    }
    EXPECT_NEAR(seen[0], 2.25f, 1e-5f); // 1 -> 3 by the first, then a quarter of the way from 3 to 0
    EXPECT_NEAR(seen[1], 1.5f, 1e-5f);  // the first ends on 5, the second writes over it
    EXPECT_NEAR(seen[2], 0.75f, 1e-5f);
    EXPECT_EQ(seen[3], 0.0f);
}

TEST_F(SequenceTiming, LoopsRewindOrPlayBackwards) {
    struct Case {
        LoopType type;
        float aAt2_5, bAt2_5, aAt3_5, bAt3_5, aAtEnd, bAtEnd;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        // Restart: both tweens go back to their start; the callback runs in every loop.
        {LoopType::Restart, 5, 0, 10, 5, 10, 10, {"callback", "step", "callback", "step", "complete"}},
        // Yoyo: the second loop plays everything backwards, quietly.
        {LoopType::Yoyo, 10, 5, 5, 0, 0, 0, {"callback", "step", "step", "complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        journal.clear();
        Value a, b;
        tweens.CreateSequence()
            .Append(Linear(a, 10, 1.0f))
            .AppendCallback(Note("callback"))
            .Append(Linear(b, 10, 1.0f))
            .SetLoops(2, c.type)
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"));
        Run(15);
        EXPECT_EQ(a.current, 10.0f);
        EXPECT_NEAR(b.current, 5.0f, 1e-4f);
        Run(10);
        EXPECT_NEAR(a.current, c.aAt2_5, 1e-4f);
        EXPECT_NEAR(b.current, c.bAt2_5, 1e-4f);
        Run(10);
        EXPECT_NEAR(a.current, c.aAt3_5, 1e-4f);
        EXPECT_NEAR(b.current, c.bAt3_5, 1e-4f);
        Run(5);
        EXPECT_EQ(a.current, c.aAtEnd);
        EXPECT_EQ(b.current, c.bAtEnd);
        EXPECT_EQ(journal, c.journal);
    }
}

TEST_F(SequenceTiming, NestedSequencesKeepTheirPlaceInEveryLoop) {
    Value a, b;
    Sequence& inner = tweens.CreateSequence();
    inner.InsertCallback(0.0f, Note("inner begins")).AppendInterval(0.5f).Append(Linear(b, 10, 1.0f));
    inner.OnStart(Note("inner start"));
    Sequence& outer = tweens.CreateSequence();
    outer.Append(Linear(a, 10, 1.0f)).Append(inner).AppendCallback(Note("done")).SetLoops(2);
    EXPECT_DOUBLE_EQ(outer.Span(), 2.5);
    EXPECT_TRUE(inner.IsNested());

    Run(11);
    EXPECT_THAT(journal, ElementsAre("inner start", "inner begins"));
    Run(4);
    EXPECT_NEAR(b.current, 0.0f, 1e-4f);
    Run(5);
    EXPECT_NEAR(b.current, 5.0f, 1e-4f);
    Run(4);
    EXPECT_NEAR(b.current, 9.0f, 1e-4f);

    // The frame that ends the first loop begins the second, which rewinds the inner sequence too;
    // its first moment then comes round again.
    Run(1);
    EXPECT_THAT(journal, ElementsAre("inner start", "inner begins", "done"));
    EXPECT_NEAR(a.current, 0.0f, 1e-4f);
    EXPECT_EQ(b.current, 0.0f);
    Run(5);
    EXPECT_NEAR(a.current, 5.0f, 1e-4f);
    Run(15);
    EXPECT_NEAR(b.current, 5.0f, 1e-4f);
    Run(5);
    EXPECT_THAT(journal, ElementsAre("inner start", "inner begins", "done", "inner begins", "done"));
}

TEST_F(SequenceTiming, RefusesWhatItCannotDriveAndNestedTweensRefuseControl) {
    LogCapture log;
    Value v;
    Tweener<float>& running = Linear(v, 1, 1.0f);
    Run(1);
    Sequence& sequence = tweens.CreateSequence();
    sequence.Append(running);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has already started"));

    sequence.Append(Linear(v, 1, 1.0f).SetLoops(-1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "loops forever"));

    Tweener<float>& placed = Linear(v, 1, 1.0f);
    sequence.Append(placed);
    tweens.CreateSequence().Append(placed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already in a sequence"));

    Sequence& inner = tweens.CreateSequence();
    sequence.Append(inner);
    inner.Append(sequence);
    sequence.Append(sequence);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "would contain itself"));
    EXPECT_DOUBLE_EQ(sequence.Span(), 1.0);

    placed.Kill();
    placed.Pause();
    EXPECT_TRUE(placed.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "control its sequence instead"));

    Run(1);
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "once it has started"));
    EXPECT_DOUBLE_EQ(sequence.Span(), 1.0);
}

TEST_F(SequenceTiming, KillingASequenceKillsItsTweens) {
    struct Case {
        bool complete;
        float a, b;
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {false, 5, 0, {"a kill", "b kill", "sequence kill"}},
        {true, 10, 10, {"a complete", "b complete", "sequence complete", "a kill", "b kill", "sequence kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.complete);
        journal.clear();
        Value a, b;
        Sequence& sequence = tweens.CreateSequence();
        sequence.Append(Linear(a, 10, 1.0f).OnComplete(Note("a complete")).OnKill(Note("a kill")))
            .Append(Linear(b, 10, 1.0f).OnComplete(Note("b complete")).OnKill(Note("b kill")))
            .OnComplete(Note("sequence complete"))
            .OnKill(Note("sequence kill"));
        Run(5);
        sequence.Kill(c.complete);
        EXPECT_NEAR(a.current, c.a, 1e-4f);
        EXPECT_EQ(b.current, c.b);
        EXPECT_EQ(journal, c.journal);
        Run(5);
        EXPECT_NEAR(a.current, c.a, 1e-4f);
    }
}

} // namespace
