// Showing and hiding a line by tweening its width.
#include "tests/game/Features/TrapSystem/TrapFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenManager.h"

namespace TrapTesting {
namespace {

// Ticks a line whose tweener hides it on start, and watches the widths as SetState tweens them up
// or down. SetUp runs one Tick, so both widths are already zero when a test begins; the tests then
// advance time against the authored duration of 0.5 and ask the scene's TweenManager how many
// tweens are alive.
class LineRendererTweenerTest : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        Load({{"beam.json", R"({"type": "Template", "name": "Beam", "components": [
            {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 0, 4]], "startWidth": 0.3, "endWidth": 0.3}},
            {"type": "LineRendererTweener", "fields": {"_duration": 0.5, "hideOnStart": true}}]})"}});
        Engine::GameObject& beam = Make("beam.json");
        line = beam.GetComponent<Engine::LineRenderer>();
        tweener = beam.GetComponent<LineRendererTweener>();
        Tick();
    }
    Engine::Tweening::TweenManager& Tweens() { return scene->System<Engine::Tweening::TweenManager>(); }

    Engine::LineRenderer* line = nullptr;
    LineRendererTweener* tweener = nullptr;
};

TEST_F(LineRendererTweenerTest, HidesOnStartThenTweensBothWidthsToTheShownWidth) {
    EXPECT_EQ(line->StartWidth(), 0.0f);
    EXPECT_EQ(line->EndWidth(), 0.0f);
    tweener->SetState(true);
    Tick(0.25f);
    EXPECT_GT(line->StartWidth(), 0.0f);
    EXPECT_EQ(line->EndWidth(), line->StartWidth());
    // 0.25 + 0.3 = 0.55 passes the 0.5 duration, so the tween has ended. It ends at 0.1, not at
    // the 0.3 authored on the line.
    Tick(0.3f);
    EXPECT_FLOAT_EQ(line->StartWidth(), 0.1f);
    EXPECT_FLOAT_EQ(line->EndWidth(), 0.1f);
}

TEST_F(LineRendererTweenerTest, ANewStateReplacesTheRunningTweenAndDestructionKillsIt) {
    tweener->SetState(true);
    Tick(0.25f);
    tweener->SetState(false);
    EXPECT_EQ(Tweens().ActiveCount(), 1u) << "the earlier tween was killed";
    Tick(0.6f);
    EXPECT_EQ(line->StartWidth(), 0.0f);

    tweener->SetState(true);
    Tick(0.1f);
    // Only 0.2 of the 0.5 has passed at the final check, so the tween cannot have ended by itself.
    scene->Destroy(tweener->GetGameObject());
    Tick(0.1f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

} // namespace
} // namespace TrapTesting
