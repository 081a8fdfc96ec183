#include "engine/render/LineRenderer.h"

#include "tests/engine/render/OffscreenScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using RenderTest::Near;

namespace {

const Gradient kRedToBlue = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});

class LineRendererDrawn : public RenderTest::OffscreenScene {};

TEST_F(LineRendererDrawn, ALineShowsItsGradientAlongItsLengthAndHidesAtWidthZero) {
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

} // namespace
