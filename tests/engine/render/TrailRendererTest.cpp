/*
 * Moves an object through a scene tick by tick and checks how many points its trail holds and
 * which pixels they colour. Each phase starts from the state the last one left, so the order of
 * the steps matters.
 */
#include "engine/render/TrailRenderer.h"

#include "tests/engine/render/OffscreenScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using RenderTest::Near;

namespace {

class TrailRendererDrawn : public RenderTest::OffscreenScene {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(TrailRendererDrawn, ATrailDropsPointsAsItsObjectMovesAndForgetsThemWithTime) {
    GameObject& mover = scene.CreateObject("Mover");
    mover.GetTransform().SetPosition({-1, 0, 5});
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetStartWidth(0.3f);
    trail.SetEndWidth(0.3f);
    trail.SetMinVertexDistance(0.1f);

    // The object goes from x = -1 to 1 in steps of 0.2, each above the 0.1 minimum. It moves
    // before the tick, so the first point lies at -0.8.
    for (int i = 0; i < 10; ++i) {
        mover.GetTransform().Translate({0.2f, 0, 0}, Space::World);
        scene.Tick(kFrame);
    }
    EXPECT_EQ(trail.PositionCount(), 10u);
    EXPECT_NEAR(trail.GetPosition(0).x, -0.8f, 1e-4f);
    const Image picture = target->ReadPixels();
    EXPECT_TRUE(Near(picture.At(45, 80), {255, 255, 255, 255})); // behind the object, at x = 0
    EXPECT_TRUE(Near(picture.At(10, 80), kBackground));           // before where it started

    mover.GetTransform().Translate({0.05f, 0, 0}, Space::World); // closer than the minimum distance
    scene.Tick(kFrame);
    EXPECT_EQ(trail.PositionCount(), 10u);

    trail.SetEmitting(false);
    mover.GetTransform().Translate({0.5f, 0, 0}, Space::World);
    scene.Tick(kFrame);
    EXPECT_EQ(trail.PositionCount(), 10u);

    // The newest point was laid 32 ticks before the end of this loop, about 0.53 s against a life
    // of 0.5.
    for (int i = 0; i < 30; ++i) scene.Tick(kFrame); // half a second later every point has gone
    EXPECT_EQ(trail.PositionCount(), 0u);
    EXPECT_TRUE(Near(target->ReadPixels().At(45, 80), kBackground));

    trail.SetEmitting(true);
    scene.Tick(kFrame);
    EXPECT_EQ(trail.PositionCount(), 1u);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0u);
}

} // namespace
