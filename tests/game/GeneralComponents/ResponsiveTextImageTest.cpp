// A label whose width follows its text, and which hides itself when told to for an empty text.
#include "engine/core/Scene.h"
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Instantiate.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/GeneralComponents/ResponsiveTextImage.h"

#include <gtest/gtest.h>

namespace {

// The GUID's last group already holds eleven zeros, so guid must be a single digit to complete its
// twelve. The root is authored 10 wide, and its component points to the Text child by path and to
// its own object as background.
std::string Label(int guid, bool hideWhenEmpty) {
    return R"({"guid": "00000000-0000-4000-8000-00000000000)" + std::to_string(guid) +
           R"(", "type": "Template", "name": "Label", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [10, 60]}},
             {"type": "ResponsiveTextImage", "fields": {"disableWhenTextEmptyOrNull": )" + (hideWhenEmpty ? "true" : "false") +
           R"(, "paddingX": 30, "tmpText": "Label/Text", "_background": "Label"}}, {"type": "Image"}],
             "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"fontSize": 40}}]}]})";
}

TEST(ResponsiveTextImageTest, TheWidthFollowsTheTextAndAnEmptyTextHidesItOnlyWhenAsked) {
    Game::RegisterGameTypes();
    Engine::Serialization::AssetDatabase database(Engine::Serialization::TypeRegistry::Global());
    database.AddText("hiding.json", Label(1, true));
    database.AddText("staying.json", Label(2, false));
    // Resolving must come before the lookups, and its errors must stop the test here, since the
    // template pointers below are dereferenced unchecked.
    ASSERT_TRUE(database.Resolve().empty());
    Engine::Scene scene;
    auto& hiding = *Engine::Serialization::Instantiate(*database.FindTemplate("hiding.json"), scene).GetComponent<ResponsiveTextImage>();
    auto& staying = *Engine::Serialization::Instantiate(*database.FindTemplate("staying.json"), scene).GetComponent<ResponsiveTextImage>();
    auto width = [](ResponsiveTextImage& label) { return label.GetComponent<Engine::UI::RectTransform>()->Size().x; };

    hiding.SetText("x2 Coin Gained Forever!");
    // The authored width is 10 and the padding 30, so a width above 300 can only come from
    // measuring the text.
    const float wide = width(hiding);
    EXPECT_GT(wide, 300.0f);
    EXPECT_EQ(hiding.text(), "x2 Coin Gained Forever!");
    hiding.SetText("x2");
    EXPECT_LT(width(hiding), wide) << "it shrinks with its text";

    hiding.SetText("");
    EXPECT_FALSE(hiding.GetGameObject().ActiveSelf());
    EXPECT_EQ(hiding.text(), "") << "the text is set even as it hides";
    // SetText must work on an inactive object too, as the empty text has just deactivated this
    // one.
    hiding.SetText("back");
    EXPECT_TRUE(hiding.GetGameObject().ActiveSelf()) << "a text shows it again";

    staying.SetText("");
    EXPECT_TRUE(staying.GetGameObject().ActiveSelf());
    // An empty text adds 0 to paddingX, giving 0 + 30 = 30, which also replaces the authored 10.
    EXPECT_FLOAT_EQ(width(staying), 30.0f) << "only the padding wide";

    // Only the Image component is switched off; the object stays active, so its text child can
    // still show.
    staying.SetBackground(false);
    EXPECT_FALSE(staying.GetComponent<Engine::UI::Image>()->Enabled());
    EXPECT_TRUE(staying.GetGameObject().ActiveSelf());
}

} // namespace
