// The engine's components written in templates: a designer's lane piece with a look, a body and
// a trigger, and the faults the check reports.
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace Engine::Serialization;

// Turns the errors into plain strings, so that an expected list can be written as text and a
// failed comparison prints readable lines.
std::vector<std::string> Lines(const LoadErrors& errors) {
    std::vector<std::string> lines;
    for (const auto& error : errors) lines.push_back(error.Line());
    return lines;
}

// The database is built from the registry, so types must be declared before it. The constructor
// body then registers the engine's types before a test can load a document.
struct EngineDocuments {
    EngineDocuments() { RegisterEngineTypes(types); }
    // Adds every text before the single Resolve, so that a document can name another of the same
    // call by its guid. An empty result means that nothing was wrong.
    std::vector<std::string> Load(const std::vector<std::pair<std::string, std::string>>& documents) {
        for (const auto& [path, text] : documents) database.AddText(path, text);
        return Lines(database.Resolve());
    }
    TypeRegistry types;
    AssetDatabase database{types};
};

// Its guid ends in 1, the one that the Post template gives as its renderer's material.
const char* kRed = R"({"guid": "00000000-0000-0000-0000-000000000001", "type": "MaterialAsset",
  "fields": {"shader": "Standard", "color": [1, 0, 0, 1], "floats": [{"name": "_Glossiness", "value": 0.25}],
             "keywords": ["_EMISSION"]}})";

TEST(EngineTypes, ATemplateGivesItsObjectsTheirLookBodyAndTrigger) {
    EngineDocuments documents;
    // Stops the test on a load error, because the lines below dereference the template without
    // checking it.
    ASSERT_EQ(documents.Load({{"materials/red.json", kRed},
                              {"pieces/post.json", R"({"guid": "00000000-0000-0000-0000-000000000002", "type": "Template",
  "name": "Post", "components": [
    {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "material": "00000000-0000-0000-0000-000000000001", "sortingOrder": 2}},
    {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 3}},
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 0.5], "center": [0, 0.5, 0]}},
    {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 2, 0]], "startWidth": 0.2}}]})"}}),
              std::vector<std::string>{});
    Scene scene;
    GameObject& post = Instantiate(*documents.database.FindTemplate("pieces/post.json"), scene);

    const auto* renderer = post.GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->GetMesh());
    // The mesh name must lead to the same built-in mesh that Mesh::Primitive hands out, not to one
    // made for this renderer.
    EXPECT_EQ(renderer->GetMesh(), Mesh::Primitive(PrimitiveType::Cylinder));
    EXPECT_EQ(renderer->SortingOrder(), 2);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat(Shader::PropertyToID("_Glossiness")), 0.25f);
    EXPECT_TRUE(renderer->SharedMaterial()->IsKeywordEnabled("_EMISSION"));

    const auto* body = post.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->UseGravity());
    // 3 is exact in a float, so plain equality is enough here.
    EXPECT_EQ(body->Mass(), 3.0f);
    const auto* trigger = post.GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    EXPECT_EQ(trigger->Size(), glm::vec3(2, 1, 0.5f));
    EXPECT_EQ(trigger->Center(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(post.GetComponent<LineRenderer>()->PositionCount(), 2u);

    // A second object from the same template shows what instances share: comparing the material
    // pointers fails if Instantiate copies the material.
    GameObject& second = Instantiate(*documents.database.FindTemplate("pieces/post.json"), scene);
    EXPECT_EQ(second.GetComponent<MeshRenderer>()->SharedMaterial(), renderer->SharedMaterial())
        << "instances share the asset's one material until one asks for its own";
}

// Three documents hold four faults. The errors are expected in the order in which the documents
// were added, and within the template in component order, so the bad mesh of component 0 must not
// keep component 1 from being checked.
TEST(EngineTypes, FaultsInEngineFieldsNameTheirDocumentAndField) {
    EngineDocuments documents;
    const auto errors = documents.Load({
        {"materials/odd.json", R"({"guid": "00000000-0000-0000-0000-000000000003", "type": "MaterialAsset",
          "fields": {"shader": "NoSuchShader"}})"},
        {"pieces/bad.json", R"({"guid": "00000000-0000-0000-0000-000000000004", "type": "Template", "name": "Bad",
          "components": [{"type": "MeshRenderer", "fields": {"mesh": "Teapot"}},
                         {"type": "Rigidbody", "fields": {"mass": 0}}]})"},
        {"animation/loop.json", R"({"guid": "00000000-0000-0000-0000-000000000005", "type": "AnimatorControllerAsset",
          "fields": {"controller": {"states": [{"name": "Run"}], "entryState": "Walk"}}})"},
    });
    // The lines below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(errors.size(), 4u);
    // The part after the document's path leads to the faulty place inside it. An unknown shader is
    // reported at /fields, while a bad mesh or mass is reported at the field itself.
    EXPECT_EQ(errors[0], R"(materials/odd.json: /fields: no shader is named "NoSuchShader")");
    EXPECT_NE(errors[1].find("pieces/bad.json: /components/0/fields/mesh:"), std::string::npos) << errors[1];
    // Zero is the boundary case: a mass has to be above 0, not merely not negative.
    EXPECT_EQ(errors[2], "pieces/bad.json: /components/1/fields/mass: expected a value above 0, got 0");
    // The beginning of the message is checked apart from the state's name, which leaves the
    // wording between them free to change.
    EXPECT_NE(errors[3].find("animation/loop.json: /fields/controller:"), std::string::npos) << errors[3];
    EXPECT_NE(errors[3].find("Walk"), std::string::npos) << "the entry state that does not exist is named";
}

// Carries a state machine from JSON through a template to a running component. The template names
// the controller by guid, and the condition mode "If" makes the transition wait for Celebrate to
// be true.
TEST(EngineTypes, AnAnimatorPlaysTheMachineItsDocumentNames) {
    EngineDocuments documents;
    ASSERT_EQ(documents.Load({{"animation/walker.json", R"({"guid": "00000000-0000-0000-0000-000000000006",
  "type": "AnimatorControllerAsset", "fields": {"controller": {
    "parameters": [{"name": "Celebrate", "type": "Bool"}],
    "states": [{"name": "Run", "loop": true}, {"name": "Cheer", "loop": true}],
    "transitions": [{"from": "Run", "to": "Cheer", "conditions": [{"parameter": "Celebrate", "mode": "If"}]}]}}})"},
                              {"walker.json", R"({"guid": "00000000-0000-0000-0000-000000000007", "type": "Template",
  "name": "Walker", "components": [{"type": "Animator", "fields": {"controller": "00000000-0000-0000-0000-000000000006"}}]})"}}),
              std::vector<std::string>{});
    Scene scene;
    auto& animator = *Instantiate(*documents.database.FindTemplate("walker.json"), scene).GetComponent<Animator>();
    ASSERT_NE(animator.Controller(), nullptr);
    // The document names no entry state, so the first frame enters Run, the first state listed.
    scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(animator.IsInState("Run"));
    animator.SetBool("Celebrate", true);
    // A parameter set between frames is looked at during the next Tick, so Cheer is reached here
    // and not in SetBool.
    scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(animator.IsInState("Cheer"));
}

} // namespace
