#pragma once
#include "engine/core/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RenderTest {

inline std::string Describe(Engine::Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

/// Whether two colours differ by at most `tolerance` in each of r, g and b.
inline ::testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
    return ::testing::AssertionSuccess();
}

/// A scene seen by one camera at the origin looking along +z (60 degrees, a 90 x 160 frame),
/// drawn into an offscreen picture; it owns the materials its helpers make.
class OffscreenScene : public ::testing::Test {
protected:
    static constexpr Engine::Color32 kBackground{20, 30, 40, 255};

    void SetUp() override {
        std::string error;
        target = Engine::OffscreenTarget::Create({90, 160}, error);
        ASSERT_TRUE(target) << error;
        camera = &scene.CreateObject("Camera").AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color::FromColor32(kBackground));
        renderer().SetTarget(target.get());
    }

    Engine::RenderSystem& renderer() { return scene.System<Engine::RenderSystem>(); }

    Engine::Material& MakeMaterial(const char* shader, Engine::Color color = Engine::Color::White()) {
        materials.push_back(Engine::Material::Create(shader));
        materials.back()->SetMainColor(color);
        return *materials.back();
    }

    /// A primitive with its own flat colour (an unlit material) at a position and scale.
    Engine::MeshRenderer& Place(Engine::PrimitiveType shape, Engine::Color32 color, glm::vec3 position,
                                glm::vec3 scale = glm::vec3(1.0f)) {
        return Place(shape, MakeMaterial(Engine::ShaderNames::kUnlit, Engine::Color::FromColor32(color)), position,
                     scale);
    }
    Engine::MeshRenderer& Place(Engine::PrimitiveType shape, Engine::Material& material, glm::vec3 position,
                                glm::vec3 scale = glm::vec3(1.0f)) {
        Engine::GameObject& object = scene.CreateObject("Shape");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        auto& mesh = object.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(shape));
        mesh.SetSharedMaterial(&material);
        return mesh;
    }

    /// Runs one frame and answers the picture it drew.
    Engine::Image Draw() {
        scene.Tick(1.0f / 60.0f);
        return target->ReadPixels();
    }

    // Declared first so that it goes last: the scene's renderers refer to these by handle.
    std::vector<std::unique_ptr<Engine::Material>> materials;
    std::unique_ptr<Engine::OffscreenTarget> target;
    Engine::Scene scene;
    Engine::Camera* camera = nullptr;
};

} // namespace RenderTest
