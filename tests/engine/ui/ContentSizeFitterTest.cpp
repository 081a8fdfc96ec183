// Content size fitters: an element sized to what its content asks for, and a group fitted before
// it places its children.
#include "engine/ui/ContentSizeFitter.h"
#include "tests/engine/ui/LayoutScene.h"

using namespace Engine;
using namespace Engine::UI;
using UITest::FakeContent;

namespace {

using ContentSizeFitterTest = UITest::LayoutScene;

TEST_F(ContentSizeFitterTest, AFitterSizesItsElementToWhatItsContentAsksFor) {
    struct Case {
        FitMode horizontal, vertical;
        glm::vec2 size;
    } const cases[] = {
        {FitMode::Unconstrained, FitMode::Unconstrained, {10, 10}},
        {FitMode::PreferredSize, FitMode::Unconstrained, {120, 10}},
        {FitMode::Unconstrained, FitMode::MinSize, {10, 20}},
        {FitMode::MinSize, FitMode::PreferredSize, {50, 40}},
    };
    for (const Case& c : cases) {
        auto& content = Element("Label", {0, 0}, {10, 10}).GetGameObject().AddComponent<FakeContent>();
        content.preferred = {120, 40};
        content.min = {50, 20};
        auto& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(c.horizontal);
        fitter.SetVerticalFit(c.vertical);
        Step();
        EXPECT_EQ(RectOf(content).Size(), c.size);
    }
}

TEST_F(ContentSizeFitterTest, AFitterOnAGroupSizesItBeforeTheGroupPlacesItsChildrenInTheSameFrame) {
    // The fitter comes after the group on the object; the group still places in the fitted size.
    auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {10, 10});
    row.SetPadding({4, 4, 4, 4});
    row.SetChildAlignment(Alignment::LowerRight);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    auto& fitter = row.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    FakeContent& low = Content(row, {1, 1}, {50, 20});
    FakeContent& tall = Content(row, {1, 1}, {60, 30});

    Step();

    EXPECT_EQ(RectOf(row).Size(), glm::vec2(118, 38));
    UITest::ExpectBox(Placed(row, low), {4, 14, 50, 20});
    UITest::ExpectBox(Placed(row, tall), {54, 4, 60, 30});
}

} // namespace
