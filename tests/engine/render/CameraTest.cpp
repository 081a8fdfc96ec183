/*
 * Checks the camera's conversions between world and screen, its choice of main camera and its
 * refusal of bad clip planes. The conversion tests share a tilted camera, so a mix-up of axes
 * cannot hide behind an axis-aligned view. Screen points carry pixels in x and y, counted from the
 * bottom left, and depth along the camera's forward axis in z. That depth is what lets a screen
 * point be turned back into a single world point.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

using namespace Engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, tolerance)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

// A camera above and behind the lane, turned down towards it, as the game's is.
class CameraOverLane : public ::testing::Test {
protected:
    // The position is set before LookAt, because the direction to the target depends on where the
    // camera stands.
    void SetUp() override {
        GameObject& object = scene.CreateObject("Camera");
        object.GetTransform().SetPosition({1.0f, 9.0f, -8.0f});
        object.GetTransform().LookAt({0.0f, 0.0f, 5.0f});
        camera = &object.AddComponent<Camera>();
    }
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(CameraOverLane, WorldToScreenAndBackIsTheSamePoint) {
    const glm::vec3 points[] = {{0, 0, 5}, {2.5f, 0, 0}, {-2.5f, 1.5f, 12}, {0.3f, 4, -2}, {40, -3, 200}};
    // A tall, a wide and the default frame are tried, so the round trip must hold for different
    // aspect ratios.
    for (const glm::ivec2 size : {Camera::kDefaultPixelSize, glm::ivec2(90, 160), glm::ivec2(1000, 500)}) {
        camera->SetPixelSize(size);
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = camera->WorldToScreenPoint(p);
            // The tolerance grows with distance because float error does: {40, -3, 200} is about
            // 204 units from the origin and may be off by 0.2, while points within one unit get
            // 0.001.
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f * std::max(1.0f, glm::length(p)));
            // The ray through the point's pixel passes through the point.
            const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // Projecting the point onto the ray gives the distance to the ray's closest approach.
            // GetPoint there matches p only if the ray really passes through it.
            const float along = glm::dot(p - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f * std::max(1.0f, glm::length(p)));
        }
    }
}

TEST_F(CameraOverLane, ScreenPointsRiseFromTheBottomLeftAndDepthIsAlongForward) {
    const Transform& t = camera->GetTransform();
    const glm::vec3 ahead = t.Position() + t.Forward() * 10.0f;
    // A point straight ahead lands in the middle of the default frame, at 270, 480, and its z is
    // the 10 units walked along forward.
    ExpectNear(camera->WorldToScreenPoint(ahead), {270, 480, 10}, 1e-3f);
    const glm::vec3 right = camera->WorldToScreenPoint(ahead + t.Right());
    const glm::vec3 up = camera->WorldToScreenPoint(ahead + t.Up());
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 480.0f, 1e-3f);
    EXPECT_GT(up.y, 480.0f);
    // At depth 10 with a 60 degree view, the frame's half height spans 10 * tan(30) units.
    EXPECT_NEAR(up.y - 480.0f, 480.0f / (10.0f * std::tan(glm::radians(30.0f))), 1e-2f);
    // Half the height is 480 pixels over about 5.77 units, so one unit at depth 10 covers about
    // 83.1 pixels.
    EXPECT_NEAR(camera->PixelsPerUnitAt(10.0f), up.y - 480.0f, 1e-2f);

    const Ray centre = camera->ScreenPointToRay({270, 480});
    ExpectNear(centre.direction, t.Forward(), 1e-5f);
    // Rays start on the near plane, not at the camera's position, so the origin's depth equals the
    // near distance.
    EXPECT_NEAR(glm::dot(centre.origin - t.Position(), t.Forward()), camera->NearClipPlane(), 1e-4f);
}

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    Camera& plain = scene.CreateObject("Plain").AddComponent<Camera>();
    GameObject& tagged = scene.CreateObject("Tagged");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    // The tagged camera wins although the plain one was created first. Once disabled it no longer
    // counts, and the untagged camera takes over.
    EXPECT_EQ(Camera::Main(scene), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &plain);
}

TEST(Camera, BadClipPlanesAreRefused) {
    Scene scene;
    Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    // Valid planes are set first, so the checks below can tell that a refused call leaves both old
    // values in place.
    camera.SetClipPlanes(0.1f, 50.0f);
    LogCapture log;
    // The pairs cover a near plane of zero, a negative one, equal planes and planes in reverse
    // order; each must log one error.
    for (const auto& [nearPlane, farPlane] : {std::pair{0.0f, 10.0f}, {-1.0f, 10.0f}, {5.0f, 5.0f}, {5.0f, 1.0f}})
        camera.SetClipPlanes(nearPlane, farPlane);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 50.0f);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The camera on \"Camera\" needs 0 < near < far"));
}

} // namespace
