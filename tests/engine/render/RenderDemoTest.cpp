/*
 * Renders one frame of the demo scene offscreen and checks that its main parts show where the
 * camera projects them. Expected places are given in world space and turned into pixels by the
 * main camera, which the scene has to provide.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderDemo.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The lead of more than 40 over both other channels leaves room for shading while still telling
// the hues apart.
bool Dominant(Color32 c, int channel) {
    const int v[3] = {c.r, c.g, c.b};
    return v[channel] > v[(channel + 1) % 3] + 40 && v[channel] > v[(channel + 2) % 3] + 40;
}

TEST(RenderDemo, ShowsTheLaneItsBoxesAndTheHealthBarWhereTheCameraLooks) {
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
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(s.x), picture.Height() - 1 - static_cast<int>(s.y));
    };
    EXPECT_TRUE(Dominant(at({0, 0, -1}), 1)) << "the lane";
    EXPECT_TRUE(Dominant(at({-1.4f, 0.5f, 1.0f}), 0)) << "the crate's front";
    EXPECT_TRUE(Dominant(at({1.4f, 0.75f, 6.5f}), 2)) << "the tower's front";
    EXPECT_TRUE(Dominant(at({-0.6f, 2.2f, 4.0f}), 1)) << "the health bar's fill";
    const Color32 sky = picture.At(270, 10);
    // The sky is tested more loosely: blue has to beat red and be bright, but green isn't
    // compared.
    EXPECT_TRUE(sky.b > sky.r && sky.b > 180) << "the sky";
}

} // namespace
