// The scale a root canvas takes for a screen, from its reference resolution.
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

using Engine::UI::CanvasScaler;

namespace {

struct ScaleCase {
    glm::vec2 screen;
    float match;
    float scale;
};

TEST(CanvasScalerTest, TheScaleLeansBetweenWidthAndHeightByTheMatch) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},      // the reference itself
        {{540, 960}, 0.5f, 0.5f},        // the same shape, half the size
        {{2160, 3840}, 0.0f, 2.0f},
        {{1080, 3840}, 0.0f, 1.0f},      // a tall screen matched by width keeps the width
        {{1080, 3840}, 1.0f, 2.0f},      // ... and by height doubles
        {{1080, 3840}, 0.5f, 1.41421356f},
        {{0, 960}, 0.5f, 1.0f},          // no screen yet
    };
    CanvasScaler scaler;
    for (const ScaleCase& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

} // namespace
