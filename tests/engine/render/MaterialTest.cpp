/*
 * Checks materials from two sides. On their own, they store values by property id, fall back to
 * the shader's defaults, keep an ordered keyword list and count real changes. Behind a renderer,
 * the question is who owns what: a shared material belongs to its creator, while the copy made on
 * the first GetMaterial belongs to the renderer. The renderer tests share a fixture in which two
 * renderers start on one material, so a change that leaks from one to the other shows up.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/ProgrammerError.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

const int kBaseColor = Shader::PropertyToID("_BaseColor");
const int kEmission = Shader::PropertyToID("_EmissionColor");
const int kAdditive = Shader::PropertyToID("_AdditiveStrength");

// An id depends on the name alone: asking again gives the same number, and the name can be read
// back from it.
TEST(Material, PropertyIdsAreStableAndShadersDeclareTheirOwn) {
    EXPECT_EQ(Shader::PropertyToID("_EmissionColor"), kEmission);
    EXPECT_NE(kEmission, kAdditive);
    EXPECT_EQ(Shader::PropertyName(kAdditive), "_AdditiveStrength");

    // The hit flash picks the materials that have no emission but an additive strength.
    auto lit = Material::Create(ShaderNames::kStandard);
    // The two shaders are mirror images here: standard declares emission but no additive strength,
    // toon the reverse. HasProperty therefore answers for the shader and not for values set on the
    // material.
    auto toon = Material::Create(ShaderNames::kToon);
    EXPECT_TRUE(lit->HasProperty(kEmission));
    EXPECT_FALSE(lit->HasProperty(kAdditive));
    EXPECT_FALSE(toon->HasProperty(kEmission));
    EXPECT_TRUE(toon->HasProperty(kAdditive));
    EXPECT_TRUE(toon->HasProperty(Shader::PropertyToID("_OutlineColor")));
}

TEST(Material, ValuesFallBackToTheShaderAndCountOnlyChanges) {
    auto m = Material::Create(ShaderNames::kToon);
    EXPECT_EQ(m->GetColor(kBaseColor), Color::White()); // the declared default
    EXPECT_EQ(m->ChangeCount(), 0u);

    m->SetFloat(kAdditive, 0.5f);
    m->SetFloat(kAdditive, 0.5f); // the same value again changes nothing
    EXPECT_EQ(m->ChangeCount(), 1u);
    // This differs from 0.5f by about one ten-millionth and still counts, so values are compared
    // exactly and not within a tolerance.
    m->SetFloat(kAdditive, 0.5000001f);
    EXPECT_EQ(m->ChangeCount(), 2u);

    m->SetInt(kAdditive, 2);
    // The property holds one number whichever setter wrote it: the 2 set as an int replaces the
    // float and reads back as 2.0.
    EXPECT_EQ(m->GetInt(kAdditive), 2);
    EXPECT_FLOAT_EQ(m->GetFloat(kAdditive), 2.0f);

    // A property the shader does not declare still keeps its value; it just is not drawn.
    const int stray = Shader::PropertyToID("_NotDeclared");
    m->SetColor(stray, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FALSE(m->HasProperty(stray));
    EXPECT_EQ(m->GetColor(stray), Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Colour and vector are likewise two views of one stored value, with r, g, b, a read as x, y,
    // z, w.
    EXPECT_EQ(m->GetVector(stray), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // With neither a set value nor a declared default, a float reads as zero.
    EXPECT_FLOAT_EQ(m->GetFloat(Shader::PropertyToID("_NeverSet")), 0.0f);
}

TEST(Material, KeywordsListInOrderAndSwitchOffOneByOne) {
    auto m = Material::Create(ShaderNames::kStandard);
    m->EnableKeyword("_SHAPE_BOX");
    m->EnableKeyword("_EMISSION");
    m->EnableKeyword("_SHAPE_BOX");
    // The repeated _SHAPE_BOX neither adds a second entry nor moves the first, and the count below
    // stays at 2 for three calls.
    EXPECT_EQ(m->ShaderKeywords(), (std::vector<std::string>{"_SHAPE_BOX", "_EMISSION"}));
    EXPECT_EQ(m->ChangeCount(), 2u);

    // Switching every keyword off while walking a copy of the list, as a shape change does.
    const std::vector<std::string> on = m->ShaderKeywords();
    for (const std::string& keyword : on) m->DisableKeyword(keyword);
    m->DisableKeyword("_SHAPE_CIRCLE"); // never on: nothing happens
    EXPECT_TRUE(m->ShaderKeywords().empty());
    EXPECT_FALSE(m->IsKeywordEnabled("_SHAPE_BOX"));
    // Two enables and two disables that changed something make 4; the repeated enable and the
    // disable of a keyword that was off add nothing.
    EXPECT_EQ(m->ChangeCount(), 4u);
}

TEST(Material, AnUnknownShaderIsLoggedAndShowsTheMissingLook) {
    LogCapture log;
    auto m = Material::Create("CustomShaders/Nope");
    EXPECT_EQ(&m->GetShader(), &Shader::Missing());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"CustomShaders/Nope\""));
}

TEST(ShaderDeathTest, RegisteringATakenNameOrNoSingleRoutineStops) {
    // Each call breaks one rule: the first passes a single routine under a taken name, the second
    // a new name with both routines null.
    EXPECT_PROGRAMMER_ERROR(Shader::Register({ShaderNames::kUnlit, {}, BlendMode::Alpha, true, Shader::Missing().Face(), nullptr}),
                            "a shader named \"Unlit\" is already registered");
    EXPECT_PROGRAMMER_ERROR(Shader::Register({"Test/NoRoutine", {}, BlendMode::Alpha, true, nullptr, nullptr}),
                            "the shader \"Test/NoRoutine\" needs exactly one routine");
}

TEST(Material, AShaderRegisteredBesideTheBuiltInOnesIsFoundByName) {
    // Once for the process, as the game registers its own: shaders are never taken back.
    static const Shader* const added = Shader::Register({"Test/Flat", {{"_Tint", Color::White()}}, BlendMode::Opaque,
                                                         false, Shader::Missing().Face(), nullptr});
    // The static runs Register once even if this test is repeated in the same process; a second
    // call would stop on the taken name.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Shader::Find("Test/Flat"), added);
    EXPECT_TRUE(added->HasProperty(Shader::PropertyToID("_Tint")));
}

// Two renderers sharing one material, as templates are authored.
class RendererMaterial : public ::testing::Test {
protected:
    // The name, colour and keyword are set so that a copy can be checked for carrying all three
    // over.
    void SetUp() override {
        shared = Material::Create(ShaderNames::kStandard);
        shared->SetName("Body");
        shared->SetMainColor({1, 0, 0, 1});
        shared->EnableKeyword("_EMISSION");
        first = &AddRenderer("First");
        second = &AddRenderer("Second");
    }
    // The renderer gets a plain pointer; ownership stays with the fixture's unique_ptr, which the
    // last test uses to end the material early.
    MeshRenderer& AddRenderer(const char* name) {
        auto& r = scene.CreateObject(name).AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box));
        r.SetSharedMaterial(shared.get());
        return r;
    }

    std::unique_ptr<Material> shared;
    Scene scene;
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(RendererMaterial, TheFirstAskCopiesAndTheCopyDiesWithItsRenderer) {
    EXPECT_EQ(first->SharedMaterial(), shared.get());
    // From this call on, SharedMaterial also answers the copy, so the original can no longer be
    // reached through this renderer.
    Material* own = first->GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(first->GetMaterial(), own); // stable afterwards
    EXPECT_EQ(first->SharedMaterial(), own);
    EXPECT_EQ(own->Name(), "Body (Instance)");
    EXPECT_EQ(own->MainColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));

    own->SetMainColor({0, 0, 1, 1});
    // Painting the copy blue leaves the original red, and the second renderer still uses that
    // original.
    EXPECT_EQ(shared->MainColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(second->SharedMaterial(), shared.get());

    // The Ref only watches the copy: it doesn't keep it alive, and it can be asked after the copy
    // is gone.
    const Ref<Material> copy(own);
    scene.Destroy(first->GetGameObject());
    EXPECT_TRUE(copy.Alive()); // the renderer goes at the end of the frame, and its copy with it
    // A tick of zero seconds is enough, because the removal waits for the end of a frame and not
    // for time to pass.
    scene.Tick(0.0f);
    EXPECT_FALSE(copy.Alive());
    EXPECT_EQ(second->SharedMaterial(), shared.get());
}

// SetMaterial marks the material as the renderer's own to change, so GetMaterial hands back the
// very same one. It doesn't take ownership: when the owner resets it, the renderer answers null
// from both getters.
TEST_F(RendererMaterial, AnAssignedOwnMaterialIsNotCopiedAndItsOwnerEndsIt) {
    auto bar = Material::Create(ShaderNames::kUnlit);
    first->SetMaterial(bar.get());
    EXPECT_EQ(first->GetMaterial(), bar.get());
    bar.reset();
    EXPECT_EQ(first->SharedMaterial(), nullptr);
    EXPECT_EQ(first->GetMaterial(), nullptr);
}

TEST_F(RendererMaterial, ACopyReplacedByAnotherMaterialIsFreed) {
    const Ref<Material> copy(first->GetMaterial());
    auto other = Material::Create(ShaderNames::kUnlit);
    first->SetSharedMaterial(other.get());
    // No tick is needed here: the renderer lives on and lets go of its copy as soon as another
    // material takes its place.
    EXPECT_FALSE(copy.Alive());
    EXPECT_NE(first->GetMaterial(), other.get()); // shared again, so asking copies anew
    shared.reset();                               // the shared material's owner may end it at any time
    // This renderer never asked for a copy, so it loses its material along with the owner's, and
    // GetMaterial has nothing left to copy.
    EXPECT_EQ(second->SharedMaterial(), nullptr);
    EXPECT_EQ(second->GetMaterial(), nullptr);
}

} // namespace
