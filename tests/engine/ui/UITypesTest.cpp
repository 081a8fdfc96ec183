// The layout and effect components named for documents: a templated row fitted and placed with
// its effects playing, and the faults a designer can make in them.
#include "engine/EngineTypes.h"
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UIParticleBurst.h"
#include "tests/support/GuidText.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Serialization;
using namespace Engine::UI;
using TestSupport::GuidText;

namespace {

// Feeds JSON documents to an asset database that knows the engine's types and returns the faults
// found as lines of text, an empty list meaning none. The first test loads a row template,
// instantiates it into a scene and checks the resulting layout and effects. The second loads a
// document full of bad values and checks which fault is reported for which field. A document has
// to be loaded before its template can be found by path.
struct Documents {
    Documents() { RegisterEngineTypes(types); }
    std::vector<std::string> Load(const std::string& path, const std::string& text) {
        database.AddText(path, text);
        std::vector<std::string> lines;
        for (const auto& error : database.Resolve()) lines.push_back(error.Line());
        return lines;
    }
    // Must stay above the database, which is initialised from it: members are built in declaration
    // order and destroyed in reverse. The constructor's body then registers the types before any
    // document can be loaded.
    TypeRegistry types;
    AssetDatabase database{types};
};

// Components and children are pasted in as they stand, so both must be JSON arrays; a template
// without children gets an empty one.
std::string Template(int guid, const std::string& components, const std::string& children = "[]") {
    return R"({"guid": ")" + GuidText(guid) + R"(", "type": "Template", "name": "Row", "components": )" + components +
           R"(, "children": )" + children + "}";
}

TEST(UITypes, ATemplatedRowFitsAndPlacesItsItemsAndItsEffectsPlayOnShowing) {
    Documents documents;
    const std::string row = Template(1, R"([
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 100]}},
      {"type": "HorizontalLayoutGroup", "fields": {"padding": {"left": 10, "top": 5}, "spacing": 10,
        "childAlignment": "MiddleCenter", "childControlWidth": true, "childControlHeight": true,
        "childForceExpandWidth": false, "childForceExpandHeight": false, "reverseArrangement": true}},
      {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize", "verticalFit": "Unconstrained"}}])",
                                     R"([
      {"name": "A", "components": [{"type": "RectTransform"},
        {"type": "LayoutElement", "fields": {"preferredWidth": 40, "preferredHeight": 20}}]},
      {"name": "B", "components": [{"type": "RectTransform"},
        {"type": "LayoutElement", "fields": {"minWidth": 10, "preferredWidth": 60, "preferredHeight": 30, "flexibleWidth": 1}}]},
      {"name": "Gleam", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"ignoreLayout": true}},
        {"type": "ShineEffect", "fields": {"color": [1, 1, 1, 0.5], "width": 30, "angle": 15, "duration": 0.5,
          "interval": 3, "unscaledTime": true, "playOnEnable": true}}]},
      {"name": "Sparks", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "fields": {"ignoreLayout": true}},
        {"type": "UIParticleBurst", "fields": {"count": 5, "colors": [[1, 0, 0, 1], [0, 1, 0, 1]], "speed": [10, 20],
          "direction": 90, "spreadAngle": 60, "gravity": 30, "rotationSpeed": [-90, 90], "lifetime": 0.8,
          "startSize": 12, "endSize": 4, "fadeOut": true, "unscaledTime": true, "playOnEnable": true, "randomSeed": 9}}]}])");
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the fault lines themselves.
    ASSERT_EQ(documents.Load("ui/row.json", row), std::vector<std::string>{});
    Scene scene;
    GameObject& object = Instantiate(*documents.database.FindTemplate("ui/row.json"), scene);
    RectTransform& rect = *object.GetComponent<RectTransform>();

    // The scene is never ticked in this test, so the layout is worked out here, on demand, before
    // sizes and places are read.
    ForceRebuildLayoutImmediate(rect);

    // Fitted to 10 + 40 + 10 + 60 across; reversed, B comes first; each centred in the 95 below the top padding.
    EXPECT_EQ(rect.Size(), glm::vec2(120, 100));
    auto placed = [&](const char* name) {
        RectTransform& item = *object.GetTransform().Find(name)->GetGameObject().GetComponent<RectTransform>();
        // The rectangle first: working it out moves the item, and an operand's order is the compiler's.
        const Rect area = item.GetRect();
        // Local position plus the rectangle's minimum gives the bottom-left corner in the row's
        // space, whatever the item's pivot.
        return glm::vec4(glm::vec2(item.GetTransform().LocalPosition()) + area.min, area.size);
    };
    // The row's origin is its centre, so its left edge is at -60 and its top at 50. B is 30 high,
    // leaving (95 - 30) / 2 = 32.5 above it, and its bottom comes to -17.5. Its flexible width
    // adds nothing, as the fitted row has no width to spare.
    EXPECT_EQ(placed("B"), glm::vec4(-60 + 10, 50 - 5 - 32.5f - 30, 60, 30));
    // A starts after the padding, B and the spacing: 10 + 60 + 10 = 80 from the left edge. Its 20
    // of height leaves (95 - 20) / 2 = 37.5 above it, so its bottom is at -12.5.
    EXPECT_EQ(placed("A"), glm::vec4(-60 + 80, 50 - 5 - 37.5f - 20, 40, 20));
    // Nothing here calls Play: instantiating the row enabled the effects, and playOnEnable started
    // them.
    EXPECT_TRUE(object.GetTransform().Find("Gleam")->GetGameObject().GetComponent<ShineEffect>()->IsPlaying());
    EXPECT_TRUE(object.GetTransform().Find("Sparks")->GetGameObject().GetComponent<UIParticleBurst>()->IsPlaying());
}

TEST(UITypes, FaultsNameTheirDocumentAndField) {
    Documents documents;
    const auto errors = documents.Load("ui/bad.json", Template(2, R"([
      {"type": "VerticalLayoutGroup", "fields": {"padding": [1, 2, 3, 4], "childAlignment": "Middle"}},
      {"type": "ContentSizeFitter", "fields": {"verticalFit": "Preferred"}},
      {"type": "LayoutElement", "fields": {"preferredWidth": -2}},
      {"type": "UIParticleBurst", "fields": {"lifetime": 0, "spreadAngle": 400}},
      {"type": "ShineEffect", "fields": {"duration": 0}}])"));
    // One bad value does not stop the reading: the five components give 2 + 1 + 1 + 2 + 1 faults,
    // in component order. This has to be an assertion that ends the test, since the lines below
    // index up to 6.
    ASSERT_EQ(errors.size(), 7u) << ::testing::PrintToString(errors);
    // The first three faults are matched by document and field alone, leaving the rest of their
    // wording free; the range faults after them are compared in full.
    EXPECT_NE(errors[0].find("ui/bad.json: /components/0/fields/padding:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("ui/bad.json: /components/0/fields/childAlignment:"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("ui/bad.json: /components/1/fields/verticalFit:"), std::string::npos) << errors[2];
    // The limits differ in kind: -1 itself is accepted for a preferred width and 360 for a spread,
    // while a lifetime or duration of exactly 0 is refused.
    EXPECT_EQ(errors[3], "ui/bad.json: /components/2/fields/preferredWidth: expected a value of at least -1, got -2");
    EXPECT_EQ(errors[4], "ui/bad.json: /components/3/fields/lifetime: expected a value above 0, got 0");
    EXPECT_EQ(errors[5], "ui/bad.json: /components/3/fields/spreadAngle: expected a value of at most 360, got 400");
    EXPECT_EQ(errors[6], "ui/bad.json: /components/4/fields/duration: expected a value above 0, got 0");
}

} // namespace
