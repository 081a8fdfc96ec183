/*
 * Builds a fixed scene in code, with one object or more for each kind of renderer: mesh, line,
 * particle and text. Build first adds the RenderDemo component, then creates the materials through
 * Keep and the objects that use them. The mesh renderers get plain pointers to those materials, so
 * the component must live as long as the objects drawn with them. Positions are chosen relative to
 * each other, so moving one object often means moving another.
 */
#include "tests/support/RenderDemo.h"

#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/GeneralComponents/HealthBarShader.h"

namespace TestSupport {

using namespace Engine;

// The vector holds pointers, so the returned reference stays valid when later calls make it grow.
Material& RenderDemo::Keep(std::unique_ptr<Material> material) {
    _materials.push_back(std::move(material));
    return *_materials.back();
}

RenderDemo& RenderDemo::Build(Scene& scene) {
    RenderDemo& demo = scene.CreateObject("RenderDemo").AddComponent<RenderDemo>();
    // Every call makes a new material, so recolouring one object leaves the others alone.
    auto lit = [&](const Color& color) -> Material& {
        Material& m = demo.Keep(Material::Create(ShaderNames::kStandard));
        m.SetMainColor(color);
        return m;
    };
    auto place = [&](const char* name, PrimitiveType shape, Material& material, glm::vec3 position,
                     glm::vec3 scale) -> GameObject& {
        GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        object.AddComponent<MeshRenderer>(Mesh::Primitive(shape)).SetSharedMaterial(&material);
        return object;
    };

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 9.0f, -8.0f});
    cameraObject.GetTransform().LookAt({0.0f, 0.0f, 5.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor({0.53f, 0.72f, 0.86f, 1.0f});
    // Read only after LookAt has turned the camera; the health bar and the label copy this
    // rotation to lie parallel to the view.
    const glm::quat facingCamera = cameraObject.GetTransform().Rotation();

    place("Lane", PrimitiveType::Plane, lit({0.45f, 0.62f, 0.35f, 1.0f}), {0.0f, 0.0f, 6.0f}, {0.5f, 1.0f, 2.5f});
    place("Crate", PrimitiveType::Box, lit({0.85f, 0.3f, 0.25f, 1.0f}), {-1.4f, 0.5f, 1.5f}, glm::vec3(1.0f));
    // A box's y is half its y scale, here 1.5 / 2 = 0.75, so that a unit box stands on the lane at
    // y 0.
    place("Tower", PrimitiveType::Box, lit({0.25f, 0.4f, 0.85f, 1.0f}), {1.4f, 0.75f, 7.0f}, {1.0f, 1.5f, 1.0f});
    place("Far Crate", PrimitiveType::Box, lit({0.95f, 0.8f, 0.2f, 1.0f}), {0.0f, 0.5f, 14.0f}, glm::vec3(1.0f));

    Material& body = demo.Keep(Material::Create(ShaderNames::kToon));
    body.SetMainColor({0.8f, 0.45f, 0.9f, 1.0f});
    body.SetColor(Shader::PropertyToID("_OutlineColor"), {0.35f, 0.15f, 0.4f, 1.0f});
    place("Enemy", PrimitiveType::Capsule, body, {0.0f, 0.75f, 4.0f}, {0.8f, 0.75f, 0.8f});

    Material& bar = demo.Keep(std::make_unique<Material>(Game::GeneralComponents::HealthBarShader()));
    bar.SetFloat(Shader::PropertyToID("_healthNormalized"), 0.6f);
    bar.EnableKeyword("_SHAPE_CIRCLE");
    bar.SetInt(Shader::PropertyToID("_shape"), 0);
    // The bar shares the enemy's x and z and hangs above it at y 2.2, but is not its child, so
    // moving the enemy leaves it behind.
    place("Health Bar", PrimitiveType::Quad, bar, {0.0f, 2.2f, 4.0f}, {1.6f, 0.3f, 1.0f})
        .GetTransform()
        .SetRotation(facingCamera);

    GameObject& wire = scene.CreateObject("Wire");
    LineRenderer& line = wire.AddComponent<LineRenderer>();
    line.SetPositions({{-2.5f, 0.3f, 10.0f}, {0.0f, 0.6f, 10.0f}, {2.5f, 0.3f, 10.0f}});
    line.SetStartWidth(0.15f);
    line.SetEndWidth(0.15f);
    line.SetColorGradient(Gradient::Between({0.1f, 0.9f, 0.95f, 1.0f}, {0.95f, 0.2f, 0.8f, 1.0f}));

    // Warm sparks rising off the tower's top and fading as they go.
    ParticleSettings sparks;
    sparks.rateOverTime = 12.0f;
    // The burst of 16 at time 0 fills the effect at once. The rate alone would need a while to
    // reach its steady count, about 12 per second times a mean lifetime of 1.6 s, or 19 sparks.
    sparks.bursts = {{0.0f, 16}};
    sparks.startLifetime = {1.2f, 2.0f};
    sparks.startSpeed = {0.6f, 1.6f};
    sparks.startSize = {0.2f, 0.35f};
    sparks.startColor = {1.0f, 0.45f, 0.1f, 0.9f};
    sparks.gravityModifier = 0.05f;
    sparks.shape = {ParticleShapeType::Sphere, 0.4f, 0.0f};
    // The first list fades the colour from white to orange, the second takes alpha from 1 at birth
    // to 0 at death, so sparks don't vanish abruptly.
    sparks.colorOverLifetime = Gradient({{Color::White(), 0.0f}, {{1.0f, 0.3f, 0.1f}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // A fixed seed makes the random lifetimes, speeds and sizes repeat from run to run.
    sparks.randomSeed = 7;
    GameObject& fountain = scene.CreateObject("Sparks");
    // Same x and z as the tower, whose top is at 0.75 + 0.75 = 1.5; move both together.
    fountain.GetTransform().SetPosition({1.4f, 2.0f, 7.0f});
    fountain.AddComponent<ParticleSystem>(sparks);
    fountain.AddComponent<ParticleRenderer>();

    GameObject& label = scene.CreateObject("Label");
    label.GetTransform().SetPosition({0.0f, 3.2f, 9.0f});
    label.GetTransform().SetRotation(facingCamera);
    TextRenderer& text = label.AddComponent<TextRenderer>();
    text.SetText("70/100");
    text.SetFontSize(0.9f);
    return demo;
}

} // namespace TestSupport
