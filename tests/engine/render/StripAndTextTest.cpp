#include "engine/render/LineRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/OffscreenScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using RenderTest::Near;

namespace {

const Gradient kRedToBlue = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});

class StripAndText : public RenderTest::OffscreenScene {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(StripAndText, ALineShowsItsGradientAlongItsLengthAndHidesAtWidthZero) {
    LineRenderer& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 5}, {1, 0, 5}}); // pixels 17 to 73 of the row through the middle
    line.SetStartWidth(0.3f);
    line.SetEndWidth(0.3f);
    line.SetColorGradient(kRedToBlue);
    Image picture = Draw();
    EXPECT_TRUE(Near(picture.At(20, 80), {241, 0, 14, 255}, 8));
    EXPECT_TRUE(Near(picture.At(45, 80), {128, 0, 128, 255}, 8));
    EXPECT_TRUE(Near(picture.At(70, 80), {14, 0, 241, 255}, 8));
    EXPECT_TRUE(Near(picture.At(45, 70), kBackground)); // the strip is 0.3 units (about 5 pixels) wide

    // In its object's space, the line moves with the object.
    line.SetUseWorldSpace(false);
    line.GetTransform().SetPosition({0, 0.5f, 0});
    picture = Draw();
    EXPECT_TRUE(Near(picture.At(45, 80), kBackground));
    EXPECT_TRUE(Near(picture.At(45, 66), {128, 0, 128, 255}, 8));

    line.SetStartWidth(0.0f);
    line.SetEndWidth(0.0f);
    EXPECT_TRUE(Near(Draw().At(45, 66), kBackground));
}

TEST_F(StripAndText, ATrailDropsPointsAsItsObjectMovesAndForgetsThemWithTime) {
    GameObject& mover = scene.CreateObject("Mover");
    mover.GetTransform().SetPosition({-1, 0, 5});
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetStartWidth(0.3f);
    trail.SetEndWidth(0.3f);
    trail.SetMinVertexDistance(0.1f);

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

    for (int i = 0; i < 30; ++i) scene.Tick(kFrame); // half a second later every point has gone
    EXPECT_EQ(trail.PositionCount(), 0u);
    EXPECT_TRUE(Near(target->ReadPixels().At(45, 80), kBackground));

    trail.SetEmitting(true);
    scene.Tick(kFrame);
    EXPECT_EQ(trail.PositionCount(), 1u);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0u);
}

// Yellow pixels in the left and right halves of the frame.
std::pair<int, int> YellowHalves(const Image& picture) {
    int left = 0, right = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 c = picture.At(x, y);
            if (c.r > 180 && c.g > 180 && c.b < 100) ++(x < picture.Width() / 2 ? left : right);
        }
    return {left, right};
}

TEST_F(StripAndText, ALabelReadsTheRightWayFromEitherSide) {
    GameObject& object = scene.CreateObject("Label");
    object.GetTransform().SetPosition({0, 0, 5});
    TextRenderer& label = object.AddComponent<TextRenderer>();
    label.SetFontSize(2.0f);
    label.SetColor({1, 1, 0, 1});
    EXPECT_EQ(YellowHalves(Draw()), std::make_pair(0, 0)); // no text yet

    // An "L" has most of its ink on the left, seen from the front or from behind.
    label.SetText("L");
    for (const float turn : {0.0f, 180.0f}) {
        object.GetTransform().SetEulerAngles({0, turn, 0});
        const auto [left, right] = YellowHalves(Draw());
        EXPECT_GT(left, 2 * right) << "turned " << turn;
        EXPECT_GT(right, 0) << "turned " << turn;
    }
}

} // namespace
