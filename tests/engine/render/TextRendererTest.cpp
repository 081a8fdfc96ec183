#include "engine/render/TextRenderer.h"

#include "tests/engine/render/OffscreenScene.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Engine;

namespace {

class TextRendererDrawn : public RenderTest::OffscreenScene {};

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

TEST_F(TextRendererDrawn, ALabelReadsTheRightWayFromEitherSide) {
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
