/*
 * Draws the demo scene into an offscreen picture and checks it by colour at chosen world points.
 * Each point is projected through the scene's main camera to find its pixel, so the test follows
 * the camera instead of fixed coordinates. A second frame with the particle renderer switched off
 * then isolates the sparks by comparing the two pictures pixel by pixel.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/RenderDemo.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;
using TestSupport::RenderDemo;

namespace {

// Whether one channel (0 red, 1 green, 2 blue) beats both others by more than 40. For green, (100,
// 150, 90) passes, since 150 is above 140 and 130, while (115, 150, 90) fails against 155.
bool Dominant(Color32 c, int channel) {
    const int v[3] = {c.r, c.g, c.b};
    return v[channel] > v[(channel + 1) % 3] + 40 && v[channel] > v[(channel + 2) % 3] + 40;
}

TEST(RenderDemo, ShowsTheLaneItsBoxesTheHealthBarAndTheSparksWhereTheCameraLooks) {
    Scene scene;
    RenderDemo::Build(scene);
    std::string error;
    auto target = OffscreenTarget::Create(Camera::kDefaultPixelSize, error);
    ASSERT_TRUE(target) << error;
    scene.System<RenderSystem>().SetTarget(target.get());
    scene.Tick(1.0f / 60.0f);
    const Image picture = target->ReadPixels();

    Camera* camera = Camera::Main(scene);
    ASSERT_NE(camera, nullptr);
    // Pixel rows run from the top; screen points rise from the bottom.
    auto at = [&](glm::vec3 world) {
        // With rows counted from the top, a screen y of 0 lands on the last row, Height() - 1.
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(s.x), picture.Height() - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(Dominant(at({0, 0, -1}), 1)) << "the lane";
    EXPECT_TRUE(Dominant(at({-1.4f, 0.5f, 1.0f}), 0)) << "the crate's front";
    EXPECT_TRUE(Dominant(at({1.4f, 0.75f, 6.5f}), 2)) << "the tower's front";
    EXPECT_TRUE(Dominant(at({-0.6f, 2.2f, 4.0f}), 1)) << "the health bar's fill";
    const Color32 sky = picture.At(270, 10);
    EXPECT_TRUE(sky.b > sky.r && sky.b > 180) << "the sky";

    // The sparks only ever brighten, and only around the top of the tower.
    ParticleRenderer* sparks = scene.FindObjectOfType<ParticleRenderer>();
    ASSERT_NE(sparks, nullptr);
    // Disabling the renderer leaves the rest of the scene in place, so the difference between the
    // two frames comes down to the sparks.
    sparks->SetEnabled(false);
    scene.Tick(1.0f / 60.0f);
    const Image without = target->ReadPixels();
    const glm::vec3 fountain = camera->WorldToScreenPoint({1.4f, 2.0f, 7.0f});
    const int fx = static_cast<int>(fountain.x), fy = picture.Height() - 1 - static_cast<int>(fountain.y);
    int brighter = 0, elsewhere = 0, darker = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 a = picture.At(x, y), b = without.At(x, y);
            // The gain is summed over the three channels, so a pixel that gained in one and lost
            // as much in another counts as unchanged.
            const int gain = (a.r + a.g + a.b) - (b.r + b.g + b.b);
            if (gain < 0) ++darker;
            if (gain <= 0) continue;
            // The window reaches 59 pixels to each side of the projected fountain point, 119 by
            // 119 in all.
            if (std::abs(x - fx) < 60 && std::abs(y - fy) < 60) ++brighter;
            else ++elsewhere;
        }
    EXPECT_GT(brighter, 100) << "the sparks";
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(darker, 0);
}

} // namespace
