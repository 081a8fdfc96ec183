// The shine's band: where it is as it sweeps, that it waits and comes again, and that stopped it
// draws nothing.
#include "engine/ui/ShineEffect.h"
#include "tests/engine/ui/UIScene.h"

#include <algorithm>
#include <optional>

using namespace Engine;
using namespace Engine::UI;

namespace {

struct Span {
    float from, to;
};

class ShineEffectTest : public UITest::UIScene {
protected:
    // 200 x 100 about its centre: x from -100 to 100, y from -50 to 50.
    ShineEffectTest() : shine(Element("Shine", {0, 0}, {200, 100}).GetGameObject().AddComponent<ShineEffect>()) {
        shine.SetWidth(40.0f);
        shine.SetAngle(0.0f);
        shine.SetDuration(1.0f);
        shine.SetInterval(1.0f);
    }

    /// Runs frames of 1/8 s up to `seconds` after Play.
    void RunTo(float seconds) {
        while (_clock < seconds) {
            scene.Tick(0.125f);
            _clock += 0.125f;
        }
    }
    /// Where the band's corners lie across, at height `y` (all of them when none is given).
    std::optional<Span> Across(std::optional<float> y = std::nullopt) const {
        std::optional<Span> span;
        for (const UIVertex& v : shine.Mesh().Vertices()) {
            if (y && v.position.y != *y) continue;
            if (!span) span = Span{v.position.x, v.position.x};
            span->from = std::min(span->from, v.position.x);
            span->to = std::max(span->to, v.position.x);
        }
        return span;
    }

    ShineEffect& shine;

private:
    float _clock = 0.0f;
};

TEST_F(ShineEffectTest, TheBandSweepsAcrossCutAtTheSidesThenWaitsAndComesAgain) {
    struct Moment {
        float seconds;
        std::optional<Span> band;
    } const moments[] = {
        {0.125f, Span{-100, -70}}, // coming in from the left, cut at the edge
        {0.25f, Span{-80, -40}},
        {0.5f, Span{-20, 20}},
        {0.875f, Span{70, 100}},
        {1.0f, std::nullopt}, // gone: waiting
        {1.5f, std::nullopt},
        {2.25f, Span{-80, -40}}, // the next sweep
    };
    shine.Play();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.seconds);
        RunTo(moment.seconds);
        const auto band = Across();
        ASSERT_EQ(band.has_value(), moment.band.has_value());
        if (!band) continue;
        EXPECT_FLOAT_EQ(band->from, moment.band->from);
        EXPECT_FLOAT_EQ(band->to, moment.band->to);
        EXPECT_EQ(Across(-50.0f)->from, band->from); // upright: the band spans the full height
        EXPECT_EQ(Across(50.0f)->to, band->to);
    }
}

TEST_F(ShineEffectTest, ALeaningBandIsFurtherRightAtTheTop) {
    shine.SetAngle(45.0f);
    shine.Play();
    RunTo(0.5f);
    // Halfway, its middle at the centre; it leans 50 either way over its half height.
    EXPECT_NEAR(Across(-50.0f)->from, -70.0f, 1e-3f);
    EXPECT_NEAR(Across(-50.0f)->to, -30.0f, 1e-3f);
    EXPECT_NEAR(Across(50.0f)->from, 30.0f, 1e-3f);
    EXPECT_NEAR(Across(50.0f)->to, 70.0f, 1e-3f);
}

TEST_F(ShineEffectTest, StoppedOrWaitingItDrawsNothingAndBuildsNothing) {
    Step();
    EXPECT_TRUE(shine.Mesh().Empty());

    shine.Play();
    RunTo(0.5f);
    EXPECT_FALSE(shine.Mesh().Empty());
    RunTo(1.125f);
    const std::uint64_t waiting = shine.MeshVersion();
    RunTo(1.75f);
    EXPECT_EQ(shine.MeshVersion(), waiting);
    EXPECT_TRUE(shine.Mesh().Empty());

    RunTo(2.5f);
    shine.Stop();
    Step();
    EXPECT_FALSE(shine.IsPlaying());
    EXPECT_TRUE(shine.Mesh().Empty());
    const std::uint64_t stopped = shine.MeshVersion();
    Step();
    EXPECT_EQ(shine.MeshVersion(), stopped);
}

} // namespace
