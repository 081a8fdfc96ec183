// The world-space health bars: material set-up, clamping, the approximate-equality guard and the
// base's bar following the hub.
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "game/Features/Main/BusSystem.h"
#include "game/GeneralComponents/BaseHealthBar.h"
#include "game/GeneralComponents/HealthBar.h"
#include "game/GeneralComponents/HealthBarShader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Game::GeneralComponents::BaseHealthBar;
using Game::GeneralComponents::HealthBar;
using Game::Main::BusSystem;

// These two must equal the gradient keys authored in MakeBar, because the expected fill colours
// are computed by blending them.
constexpr Color kEmpty{1, 0, 0, 1};
constexpr Color kFull{0, 1, 0, 1};

/// A bar authored in a template (red when empty, green when full), made in a scene with a quad to
/// draw on, before and after its first frame.
class HealthBarFixture : public ::testing::Test {
protected:
    // The types go into the fixture's own registry under the names that MakeBar writes into its
    // templates, so they must be added before the first template is resolved.
    HealthBarFixture() {
        types.AddComponent<HealthBar>("HealthBar");
        types.AddComponent<BaseHealthBar>("BaseHealthBar");
    }
    // The hub is static and outlives each test, so a forgotten handler would reach into the next
    // one. The scene has to go first, since its bars give up their subscriptions when they are
    // destroyed.
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(BusSystem::EventsWithHandlers().empty()) << "a bar kept its subscription";
    }

    /// A bar of component type `type` and outline `shape`, showing `shown`, not yet started.
    template <class Bar>
    Bar& MakeBar(const std::string& type, const std::string& shape = "Box", float shown = 0.8f) {
        // The counter gives each bar a new path and GUID, so a test can make several in one
        // database. The first is bar1.json, and its number is padded with zeros to the 12 digits
        // of the GUID's last group; an int has at most 10, so the subtraction stays positive.
        const std::string path = "bar" + std::to_string(++_made) + ".json";
        const std::string guid = std::to_string(_made);
        database.AddText(path, R"({"guid": "00000000-0000-0000-0000-)" + std::string(12 - guid.size(), '0') + guid +
                                   R"(", "type": "Template", "name": "Bar", "components": [{"type": ")" + type +
                                   R"(", "fields": {"_shape": ")" + shape + R"(", "_healthNormalized": )" +
                                   std::to_string(shown) + R"(, "_lowHealthThreshold": 0.3,
              "_lowToHighHealthTransition": {"colorKeys": [{"time": 0, "color": [1, 0, 0]}, {"time": 1, "color": [0, 1, 0]}]},
              "_fillWaveAmplitude": 0.1, "_fillWaveFrequency": 2, "_fillWaveSpeed": 4,
              "_backgroundColor": [0, 0, 0, 0.5], "_borderWidth": 0.2, "_borderColor": [1, 1, 1, 1]}}]})");
        const auto errors = database.Resolve();
        // Records the failure without returning, as the ASSERT macros cannot be used in a function
        // that returns a reference.
        if (!errors.empty()) ADD_FAILURE() << errors.front().Line();
        Engine::GameObject& object = Engine::Serialization::Instantiate(*database.FindTemplate(path), *scene);
        // The renderer is added after the bar itself. That is early enough because Start, which
        // hands it the material, waits for the scene's first Tick.
        object.AddComponent<Engine::MeshRenderer>(Engine::Mesh::Primitive(Engine::PrimitiveType::Quad));
        return *object.GetComponent<Bar>();
    }

    // The database keeps using this registry, so it is declared first and destroyed last.
    Engine::Serialization::TypeRegistry types;
    Engine::Serialization::AssetDatabase database{types};
    // Held by pointer so that TearDown can end it before the fixture's other members go.
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();

private:
    int _made = 0;
};

TEST_F(HealthBarFixture, StartDrawsTheRendererWithItsOwnMaterialOfEveryAuthoredValue) {
    struct ShapeCase {
        std::string shape;
        std::string keyword;
        int number;
    };
    // The number and the keyword are both checked because Start sets the outline in two forms: an
    // integer property and a shader keyword.
    for (const ShapeCase& c : {ShapeCase{"Circle", "_SHAPE_CIRCLE", 0}, ShapeCase{"Box", "_SHAPE_BOX", 1},
                               ShapeCase{"Rhombus", "_SHAPE_RHOMBUS", 2}}) {
        SCOPED_TRACE(c.shape);
        HealthBar& bar = MakeBar<HealthBar>("HealthBar", c.shape, 0.5f);
        EXPECT_EQ(bar.MaterialInstance(), nullptr) << "the material comes with Start";
        scene->Tick(1 / 60.f);
        const Engine::Material* material = bar.MaterialInstance();
        ASSERT_NE(material, nullptr);
        // The same pointer, not an equal material: later changes through the bar must show on what
        // the renderer draws.
        EXPECT_EQ(bar.GetComponent<Engine::MeshRenderer>()->SharedMaterial(), material);
        EXPECT_EQ(material->GetShader().Name(), Game::GeneralComponents::kHealthBarShaderName);
        // Comparing the whole list proves that one shape keyword is on, with none left from
        // another shape.
        EXPECT_EQ(material->ShaderKeywords(), std::vector<std::string>{c.keyword});
        EXPECT_EQ(material->GetInt(HealthBar::Shape), c.number);
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::Normalized), 0.5f);
        // Halfway between red and green, which is (0.5, 0.5, 0, 1).
        EXPECT_EQ(material->GetColor(HealthBar::FillColor), Color::Lerp(kEmpty, kFull, 0.5f));
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::LowLifeThreshold), 0.3f);
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::WaveAmp), 0.1f);
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::WaveFreq), 2.0f);
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::WaveSpeed), 4.0f);
        EXPECT_EQ(material->GetColor(HealthBar::BackgroundColor), (Color{0, 0, 0, 0.5f}));
        EXPECT_FLOAT_EQ(material->GetFloat(HealthBar::BorderWidth), 0.2f);
        EXPECT_EQ(material->GetColor(HealthBar::BorderColor), Color::White());
    }
}

TEST_F(HealthBarFixture, ValuesAreClampedAndShownWithTheGradientColourAtThem) {
    struct ValueCase {
        float set;
        float shown;
    };
    HealthBar& bar = MakeBar<HealthBar>("HealthBar");
    scene->Tick(1 / 60.f);
    // The steps 0.8, 1, 0 and 0.25 lie far apart, so none is skipped as about equal to the value
    // shown. At 0.25 the fill is (0.75, 0.25, 0, 1).
    for (const ValueCase& c : {ValueCase{1.3f, 1.0f}, ValueCase{-0.2f, 0.0f}, ValueCase{0.25f, 0.25f}}) {
        SCOPED_TRACE(c.set);
        bar.SetHealthNormalized(c.set);
        EXPECT_EQ(bar.HealthNormalized(), c.shown);
        EXPECT_EQ(bar.MaterialInstance()->GetFloat(HealthBar::Normalized), c.shown);
        EXPECT_EQ(bar.MaterialInstance()->GetColor(HealthBar::FillColor), Color::Lerp(kEmpty, kFull, c.shown));
    }
}

TEST_F(HealthBarFixture, AValueAboutTheOneShownOrOneSetBeforeStartChangesNothing) {
    HealthBar& bar = MakeBar<HealthBar>("HealthBar");
    // The bar has no material before the first Tick, so this call is dropped and the authored 0.8
    // stays.
    bar.SetHealthNormalized(0.3f);
    EXPECT_FLOAT_EQ(bar.HealthNormalized(), 0.8f) << "without a material the value is not even stored";

    scene->Tick(1 / 60.f);
    const Engine::Material& material = *bar.MaterialInstance();
    bar.SetHealthNormalized(0.5f);
    const auto changesAfterFirst = material.ChangeCount();
    // As a float this differs from 0.5, so a plain equality test would let it through and touch
    // the material again.
    bar.SetHealthNormalized(0.5000001f);
    EXPECT_EQ(material.ChangeCount(), changesAfterFirst) << "0.5000001 is about 0.5";
    // The old value stays stored exactly, so the skipped one leaves no trace.
    EXPECT_EQ(bar.HealthNormalized(), 0.5f);
    // A difference of 0.0001 is beyond the tolerance and must reach the material.
    bar.SetHealthNormalized(0.5001f);
    EXPECT_GT(material.ChangeCount(), changesAfterFirst);
}

TEST_F(HealthBarFixture, TheMaterialGoesWithTheBar) {
    HealthBar& bar = MakeBar<HealthBar>("HealthBar");
    scene->Tick(1 / 60.f);
    // The renderer sits on the same object but is a component of its own. Destroying the bar
    // leaves it alive, so the reference can still be read afterwards.
    const Engine::MeshRenderer& renderer = *bar.GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer.SharedMaterial(), nullptr);
    scene->Destroy(bar);
    // By the end of this Tick the bar is gone and must have taken its material off the renderer,
    // which would otherwise point to one that no longer exists.
    scene->Tick(1 / 60.f);
    EXPECT_EQ(renderer.SharedMaterial(), nullptr);
}

// Enabling subscribes the bar to the hub and sets it to full; disabling ends the subscription. The
// first enabling happens before Start, so its value is dropped for want of a material and the
// authored 0.9 remains.
TEST_F(HealthBarFixture, TheBaseBarFollowsTheHubAndIsFullAgainWhenReEnabled) {
    BaseHealthBar& bar = MakeBar<BaseHealthBar>("BaseHealthBar", "Box", 0.9f);
    scene->Tick(1 / 60.f);
    EXPECT_FLOAT_EQ(bar.HealthNormalized(), 0.9f) << "the first enabling came before the material";

    BusSystem::CallBaseHealthChangedNormalized(0.4f);
    EXPECT_FLOAT_EQ(bar.HealthNormalized(), 0.4f);

    bar.SetEnabled(false);
    // This value is missed for good: re-enabling shows 1, neither the 0.2 sent meanwhile nor the
    // 0.4 shown before.
    BusSystem::CallBaseHealthChangedNormalized(0.2f);
    EXPECT_FLOAT_EQ(bar.HealthNormalized(), 0.4f) << "a disabled bar does not listen";
    bar.SetEnabled(true);
    EXPECT_EQ(bar.HealthNormalized(), 1.0f);
    // A second handler would set the same value twice, which the health checks could not reveal,
    // so the subscriptions are counted.
    EXPECT_EQ(BusSystem::BaseHealthChangedNormalized.Count(), 1u) << "re-enabling listens once";

    BusSystem::CallBaseHealthChangedNormalized(0.3f);
    EXPECT_FLOAT_EQ(bar.HealthNormalized(), 0.3f);
}

} // namespace
