// A layout element's sizes written by hand, over what its content asks for.
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/LayoutScene.h"

using namespace Engine;
using namespace Engine::UI;
using UITest::FakeContent;

namespace {

using LayoutElementTest = UITest::LayoutScene;

TEST_F(LayoutElementTest, ALayoutElementOverridesWhatItsContentAsksFor) {
    struct Case {
        const char* what;
        float minWidth, preferredWidth;
        bool enabled;
        float placedWidth;
    } const cases[] = {
        {"unset: the content's preferred width", -1, -1, true, 50},
        {"a preferred width of its own", -1, 120, true, 120},
        {"a preferred width of 0", -1, 0, true, 0},
        {"a minimum above the content's preferred width", 80, -1, true, 80},
        {"disabled: no opinion", -1, 120, false, 50},
    };
    // Each case makes a row of its own, so no override carries over to the next. A width of -1
    // means unset, while 0 is a real wish and gives a width of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {300, 100});
        // Otherwise the single child would take the spare width too, and 300 would hide the
        // difference between 50, 80 and 120.
        row.SetChildForceExpandWidth(false);
        FakeContent& content = Content(row, {30, 10}, {50, 20});
        auto& element = content.GetGameObject().AddComponent<LayoutElement>();
        // The minimum acts as a floor under the preferred width: with 80 here and 50 from the
        // content, the item is placed 80 wide.
        element.SetMinWidth(c.minWidth);
        element.SetPreferredWidth(c.preferredWidth);
        element.SetEnabled(c.enabled);

        ForceRebuildLayoutImmediate(RectOf(row));

        EXPECT_FLOAT_EQ(Placed(row, content).width, c.placedWidth);
    }
}

} // namespace
