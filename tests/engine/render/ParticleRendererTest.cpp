#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticleRenderer.h"
#include "tests/engine/render/OffscreenScene.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

using namespace Engine;
using RenderTest::Near;

namespace {

constexpr Color32 kGlow{148, 158, 168, 255};   // half grey added onto the background
constexpr Color32 kHalfRed{138, 15, 20, 255};  // red at half alpha over the background

// One still particle of size 1 at the system's origin, born in the first frame and living on.
ParticleSettings OneStillParticle(glm::vec4 color, ParticleSimulationSpace space = ParticleSimulationSpace::Local) {
    ParticleSettings settings;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 1}};
    settings.startLifetime = 100.0f;
    settings.startSpeed = 0.0f;
    settings.startSize = 1.0f;
    settings.startColor = color;
    settings.shape.type = ParticleShapeType::Point;
    settings.simulationSpace = space;
    return settings;
}

class ParticleRendererTest : public RenderTest::OffscreenScene {
protected:
    ParticleRenderer& Emit(ParticleSettings settings, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
        GameObject& object = scene.CreateObject("Sparks");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        object.AddComponent<ParticleSystem>(std::move(settings));
        return object.AddComponent<ParticleRenderer>();
    }
};

struct FacingCase {
    const char* name;
    glm::vec3 eulerAngles; // the camera's
};

// A unit square five units ahead spans about 28 pixels: (11, 11) from its centre lies inside it,
// 20 pixels across does not. A square fixed in the world would be seen edge on once the camera
// turns, and as a diamond (leaving out (11, 11)) once it rolls.
TEST_F(ParticleRendererTest, EachParticleIsASquareFacingTheCameraWhereverItLooks) {
    const FacingCase cases[] = {
        {"ahead", {0, 0, 0}},
        {"turned to the side", {0, 90, 0}},
        {"looking down", {60, 0, 0}},
        {"rolled", {0, 0, 45}},
        {"turned, tilted and rolled", {-30, 135, 45}},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera->GetTransform().SetEulerAngles(c.eulerAngles);
        const glm::vec3 ahead = camera->GetTransform().Rotation() * glm::vec3(0, 0, 5);
        ParticleRenderer& sparks = Emit(OneStillParticle({0.5f, 0.5f, 0.5f, 1.0f}), ahead);
        const Image picture = Draw();
        EXPECT_TRUE(Near(picture.At(45, 80), kGlow));
        EXPECT_TRUE(Near(picture.At(56, 69), kGlow));
        EXPECT_TRUE(Near(picture.At(34, 91), kGlow));
        EXPECT_TRUE(Near(picture.At(65, 80), kBackground));
        EXPECT_TRUE(Near(picture.At(45, 100), kBackground));
        scene.Destroy(sparks.GetGameObject());
    }
}

TEST_F(ParticleRendererTest, ParticlesGlowAdditivelyUnlessTheMaterialBlendsByAlpha) {
    ParticleRenderer& sparks = Emit(OneStillParticle({1.0f, 0.0f, 0.0f, 0.5f}), {0, 0, 5});
    ASSERT_NE(sparks.SharedMaterial(), nullptr);
    EXPECT_EQ(sparks.SharedMaterial()->GetShader().Name(), ShaderNames::kAdditive);
    // Additive weighs the particle's colour by its alpha and adds it.
    EXPECT_TRUE(Near(Draw().At(45, 80), {148, 30, 40, 255}));

    sparks.SetSharedMaterial(&MakeMaterial(ShaderNames::kUnlit));
    EXPECT_TRUE(Near(Draw().At(45, 80), kHalfRed));
    // The material's colour tints every particle.
    sparks.SharedMaterial()->SetMainColor({0, 0, 1, 1});
    EXPECT_TRUE(Near(Draw().At(45, 80), {10, 15, 20, 255}));
}

struct PlacementCase {
    const char* name;
    ParticleSimulationSpace space;
    bool followsTheSystem;
};

// The system sits five units ahead at scale 2, so its particle spans about 55 pixels; then it
// moves one unit (about 28 pixels) to the right.
TEST_F(ParticleRendererTest, ParticlesAreDrawnAtTheirWorldPositionAndSize) {
    const PlacementCase cases[] = {
        {"local space", ParticleSimulationSpace::Local, true},
        {"world space", ParticleSimulationSpace::World, false},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleRenderer& sparks = Emit(OneStillParticle({0.5f, 0.5f, 0.5f, 1.0f}, c.space), {0, 0, 5}, glm::vec3(2.0f));
        Image picture = Draw();
        EXPECT_TRUE(Near(picture.At(25, 80), kGlow)) << "twice the size at scale 2";
        EXPECT_TRUE(Near(picture.At(65, 80), kGlow));
        EXPECT_TRUE(Near(picture.At(45, 115), kBackground));

        sparks.GetTransform().SetPosition({1, 0, 5});
        picture = Draw();
        EXPECT_TRUE(Near(picture.At(25, 80), c.followsTheSystem ? kBackground : kGlow));
        EXPECT_TRUE(Near(picture.At(85, 80), c.followsTheSystem ? kGlow : kBackground));
        scene.Destroy(sparks.GetGameObject());
    }
}

TEST_F(ParticleRendererTest, NothingIsDrawnWithoutASystemOrItsParticles) {
    scene.CreateObject("Bare").AddComponent<ParticleRenderer>().GetTransform().SetPosition({0, 0, 5});
    ParticleRenderer& sparks = Emit(OneStillParticle({1, 1, 1, 1}), {0, 0, 5});
    ParticleSystem& system = *sparks.GetGameObject().GetComponent<ParticleSystem>();
    EXPECT_TRUE(Near(Draw().At(45, 80), {255, 255, 255, 255}));
    system.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(Near(Draw().At(45, 80), kBackground));
}

} // namespace
