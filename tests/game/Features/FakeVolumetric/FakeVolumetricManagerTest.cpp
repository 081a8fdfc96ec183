// The light-shaft flicker: references gathered from the object's tree, a material copy per shaft,
// and alpha and width kept in bounds whatever the swing settings.
#include "engine/core/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Features/FakeVolumetric/FakeVolumetricManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds quads as light shafts under a root object, lets the manager gather them, then ticks the
// scene and reads back alpha and width. The manager is added, set up and given its references
// between BeginLoad and EndLoad, and its materials are read only after a first Tick. All shafts
// start from one material owned by the fixture, which shows whether the flicker works on copies.
class FakeVolumetricManagerTest : public ::testing::Test {
protected:
    FakeVolumetricManagerTest() : shared(Engine::Material::Create(Engine::ShaderNames::kUnlit)) {
        shared->SetMainColor({1.0f, 0.9f, 0.6f, 0.5f});
    }

    Engine::MeshRenderer& Shaft(Engine::Transform& parent, float widthX) {
        Engine::GameObject& object = scene.CreateObject("Shaft", &parent);
        object.GetTransform().SetLocalScale({widthX, 3.0f, 1.0f});
        auto& renderer = object.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(Engine::PrimitiveType::Quad));
        renderer.SetSharedMaterial(shared.get());
        return renderer;
    }

    // Members are destroyed in reverse order, so this has to stay declared above the scene.
    std::unique_ptr<Engine::Material> shared; // outlives the scene's renderers
    Engine::Scene scene;
};

TEST_F(FakeVolumetricManagerTest, GathersTheActiveShaftsAndFlickersOwnCopiesOfTheirMaterial) {
    Engine::GameObject& root = scene.CreateObject("Shafts");
    Engine::MeshRenderer& first = Shaft(root.GetTransform(), 2.0f);
    // The inactive shaft sits between the two active ones, so entry 1 must be the third child. The
    // manager's lists run in parallel: one index gives a shaft's renderer, transform and base
    // width.
    Shaft(root.GetTransform(), 1.0f).GetGameObject().SetActive(false);
    Engine::MeshRenderer& second = Shaft(root.GetTransform(), 0.5f);

    scene.BeginLoad();
    auto& manager = root.AddComponent<FakeVolumetricManager>();
    manager.GetReferences();
    scene.EndLoad();

    ASSERT_EQ(manager.renderers.size(), 2u) << "an inactive child is left out";
    EXPECT_EQ(manager.renderers[1].Get(), &second);
    EXPECT_EQ(manager.objectTransforms[0].Get(), &first.GetTransform());
    EXPECT_EQ(manager.baseScalesX, (std::vector<float>{2.0f, 0.5f}));

    scene.Tick(1.0f / 60.0f);
    ASSERT_EQ(manager.Materials().size(), 2u);
    EXPECT_EQ(manager.Materials()[0].Get(), first.SharedMaterial());
    EXPECT_NE(first.SharedMaterial(), shared.get()) << "each shaft flickers a copy of its own";
    EXPECT_EQ(shared->MainColor().a, 0.5f) << "the shared material is untouched";
    // The seed is random, so only its range can be checked.
    EXPECT_GE(manager.RandomSeed(), 0.0f);
    EXPECT_LE(manager.RandomSeed(), 1000.0f);
    EXPECT_EQ(first.SharedMaterial()->MainColor().r, 1.0f) << "only alpha changes";
}

TEST_F(FakeVolumetricManagerTest, AlphaNeverDropsBelowTheFloorAndWidthStaysWithinTwentyPercent) {
    // Large and negative settings push the swing past both bounds. In the last case the floor of
    // 1.5 lies above full alpha, and a scale swing of 0 adds no width change.
    const struct {
        const char* name;
        float minAlpha;
        float intensity;
        float scaleIntensity;
    } cases[] = {
        {"authored defaults", 0.3f, 0.05f, 0.1f},
        {"huge swings", 0.2f, 50.0f, 40.0f},
        {"negative swings", 0.4f, -30.0f, -25.0f},
        {"floor above one", 1.5f, 2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene caseScene;
        Engine::GameObject& root = caseScene.CreateObject("Shafts");
        Engine::GameObject& shaft = caseScene.CreateObject("Shaft", &root.GetTransform());
        shaft.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
        shaft.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(shared.get());
        caseScene.BeginLoad();
        auto& manager = root.AddComponent<FakeVolumetricManager>();
        // The settings go in before EndLoad, so the first frame already runs with them.
        manager.minAlpha = c.minAlpha;
        manager.intensity = c.intensity;
        manager.scaleIntensity = c.scaleIntensity;
        manager.speed = 7.3f;
        manager.GetReferences();
        caseScene.EndLoad();

        // 240 frames of 1/30 second cover 8 seconds, and the bounds are checked on every frame
        // because a swing may pass them only briefly.
        for (int frame = 0; frame < 240; ++frame) {
            caseScene.Tick(1.0f / 30.0f);
            const float alpha = manager.Materials()[0]->MainColor().a;
            const float width = shaft.GetTransform().LocalScale().x;
            ASSERT_GE(alpha, c.minAlpha) << "frame " << frame;
            // When the floor is above 1 it wins over the upper limit, so the limit is checked only
            // for floors up to 1.
            if (c.minAlpha <= 1.0f) {
                ASSERT_LE(alpha, 1.0f) << "frame " << frame;
            }
            // The base width is 2, so the allowed range is 1.6 to 2.4, with 1e-5 for rounding. It
            // is measured from the base, so the width must not drift as frames add up.
            ASSERT_GE(width, 0.8f * 2.0f - 1e-5f) << "frame " << frame;
            ASSERT_LE(width, 1.2f * 2.0f + 1e-5f) << "frame " << frame;
            ASSERT_EQ(shaft.GetTransform().LocalScale().y, 3.0f);
        }
    }
}

} // namespace
