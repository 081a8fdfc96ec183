// Layout groups: where a row places its children, what it asks for, nested groups rebuilt at once,
// and that a group places again only when something it depends on changed.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/LayoutScene.h"
#include "tests/support/AllocationCounter.h"

#include <array>
#include <functional>

using namespace Engine;
using namespace Engine::UI;
using UITest::Box;
using UITest::FakeContent;

namespace {

using LayoutGroupTest = UITest::LayoutScene;

/// Stands for a wrapped text: the narrower it is, the taller it would like to be.
class FakeWrappedContent final : public Component, public ILayoutElement {
public:
    // The answer depends on the width at the moment of asking: 10 at a width of 100, 5 at a width
    // of 200. A group that asks before it has placed the width gets a stale height.
    float PreferredHeight() override { return 1000.0f / GetComponent<RectTransform>()->GetRect().size.x; }
};

// One setup of a row and the boxes expected from it. The children are the same in all cases, so
// only the fields here decide the result.
struct PlacementCase {
    const char* what;
    float width;
    RectOffset padding;
    float spacing;
    Alignment alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
    // In the order the children were made, also when the row is reversed: there the third stands
    // first at 10, the second at 10 + 70 + 10 = 90 and the first at 90 + 60 + 10 = 160.
    std::array<Box, 3> boxes;
};

// A row 100 high. Its children ask for 50 x 20, 60 x 30 and 70 x 40 (at least 20, 30 and 40
// wide), and are 30 x 10 by their own rectangles.
const PlacementCase kRowCases[] = {
    {"sized and spread over the whole row", 300, {}, 0, Alignment::UpperLeft, true, true, true, true, false,
     {{{0, 0, 90, 100}, {90, 0, 100, 100}, {190, 0, 110, 100}}}},
    {"sized, inside the padding, spaced", 300, {10, 20, 5, 15}, 10, Alignment::UpperLeft, true, true, false, false, false,
     {{{10, 5, 50, 20}, {70, 5, 60, 30}, {140, 5, 70, 40}}}},
    {"sized and centred", 300, {10, 20, 5, 15}, 10, Alignment::MiddleCenter, true, true, false, false, false,
     {{{45, 35, 50, 20}, {105, 30, 60, 30}, {175, 25, 70, 40}}}},
    {"sized and gathered at the lower right", 300, {10, 20, 5, 15}, 10, Alignment::LowerRight, true, true, false, false, false,
     {{{80, 65, 50, 20}, {140, 55, 60, 30}, {210, 45, 70, 40}}}},
    {"their own sizes, spaced from the upper left", 300, {}, 10, Alignment::UpperLeft, false, false, false, false, false,
     {{{0, 0, 30, 10}, {40, 0, 30, 10}, {80, 0, 30, 10}}}},
    {"their own sizes, centred in cells that fill the row", 300, {}, 0, Alignment::MiddleCenter, false, false, true, true, false,
     {{{35, 45, 30, 10}, {135, 45, 30, 10}, {235, 45, 30, 10}}}},
    {"too narrow: each as far from its minimum to its preferred width", 150, {}, 0, Alignment::UpperLeft, true, true, false, false, false,
     {{{0, 0, 40, 20}, {40, 0, 50, 30}, {90, 0, 60, 40}}}},
    {"reversed", 300, {10, 20, 5, 15}, 10, Alignment::UpperLeft, true, true, false, false, true,
     {{{160, 5, 50, 20}, {90, 5, 60, 30}, {10, 5, 70, 40}}}},
};

// The preferred widths add up to 180. Spread over 300, the spare 120 gives each child 40 more: 90,
// 100 and 110. At a width of 150 the minimums take 90, and the remaining 60 is two thirds of the
// 90 between minimum and preferred, so each child gets two thirds of its own gap: 20 + 20, 30 + 20
// and 40 + 20.
TEST_F(LayoutGroupTest, ARowPlacesItsChildrenByPaddingSpacingAlignmentAndSizing) {
    for (const PlacementCase& c : kRowCases) {
        SCOPED_TRACE(c.what);
        auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {c.width, 100});
        row.SetPadding(c.padding);
        row.SetSpacing(c.spacing);
        // Alignment shares out what is left inside the padding. Centred, the children and gaps
        // take 200 of 270, so the first starts at 10 + 35 = 45; a child 20 high in the inner 80
        // starts at 5 + 30 = 35. At the lower right the first starts at 300 - 20 - 200 = 80.
        row.SetChildAlignment(c.alignment);
        row.SetChildControlWidth(c.controlWidth);
        row.SetChildControlHeight(c.controlHeight);
        // Expanding without controlling the size widens the cell and not the child: three cells of
        // 100 each hold a child 30 wide, which when centred starts 35 into its cell.
        row.SetChildForceExpandWidth(c.expandWidth);
        row.SetChildForceExpandHeight(c.expandHeight);
        row.SetReverseArrangement(c.reverse);
        // The minimum widths matter only in the case that is too narrow. A minimum height of -1
        // gives no opinion.
        FakeContent* items[3] = {&Content(row, {30, 10}, {50, 20}, {20, -1}), &Content(row, {30, 10}, {60, 30}, {30, -1}),
                                 &Content(row, {30, 10}, {70, 40}, {40, -1})};
        // Neither a hidden child nor one that ignores the layout takes a place, and neither is moved.
        FakeContent& hidden = Content(row, {30, 10}, {500, 500});
        hidden.GetGameObject().SetActive(false);
        FakeContent& apart = Content(row, {30, 10}, {500, 500});
        apart.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);

        ForceRebuildLayoutImmediate(RectOf(row));

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            UITest::ExpectBox(Placed(row, *items[i]), c.boxes[i]);
        }
        // An anchor still at the centre shows that the group has not written to that rectangle.
        EXPECT_EQ(RectOf(hidden).AnchorMin(), glm::vec2(0.5f));
        EXPECT_EQ(RectOf(apart).AnchorMin(), glm::vec2(0.5f));
    }
}

TEST_F(LayoutGroupTest, ARowAsksForItsPaddingItsChildrenAndTheSpacingAlongAndItsTallestChildAcross) {
    auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {300, 100});
    row.SetPadding({10, 20, 5, 15});
    row.SetSpacing(10);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    Content(row, {30, 10}, {50, 20}, {20, 5});
    Content(row, {30, 10}, {60, 30}, {30, 5});
    Content(row, {30, 10}, {70, 40}, {40, 5});
    // Hidden, so its 500 must show up in none of the sums below.
    Content(row, {30, 10}, {500, 500}).GetGameObject().SetActive(false);

    // Asked directly, with no rebuild before it: 30 of padding, 180 of children and 20 of spacing
    // make 230. The minimum is 30 + 90 + 20 = 140 in the same way.
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 30 + 50 + 60 + 70 + 2 * 10);
    EXPECT_FLOAT_EQ(row.MinWidth(), 30 + 20 + 30 + 40 + 2 * 10);
    // Across the row the children do not add up: the tallest, 40, and the vertical padding of 5 +
    // 15 make 60.
    EXPECT_FLOAT_EQ(row.PreferredHeight(), 20 + 40);
    EXPECT_FLOAT_EQ(row.MinHeight(), 20 + 5);
    EXPECT_FLOAT_EQ(row.FlexibleWidth(), 0);

    // Children it does not size count at their own size; spreading makes the row flexible.
    row.SetChildControlWidth(false);
    // The contents have no flexible width of their own, so the 3 comes from the spreading alone, 1
    // for each visible child.
    row.SetChildForceExpandWidth(true);
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 30 + 3 * 30 + 2 * 10);
    EXPECT_FLOAT_EQ(row.FlexibleWidth(), 3);
}

TEST_F(LayoutGroupTest, NestedGroupsRebuiltAtOnceMeasureTheInnerBeforeTheOuterPlacesThem) {
    // A column fitted to its rows, each row a group of two items: nothing is known of any size
    // until the rows have measured their items.
    auto& column = MakeGroup<VerticalLayoutGroup>("Column", {400, 10});
    column.SetPadding({8, 8, 8, 8});
    column.SetSpacing(4);
    column.SetChildForceExpandHeight(false);
    // The fitter replaces the column's starting height of 10 with what its rows ask for, which is
    // known only after they have measured their items.
    column.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    HorizontalLayoutGroup* rows[2];
    FakeContent* items[2][2];
    for (int r = 0; r < 2; ++r) {
        rows[r] = &MakeGroup<HorizontalLayoutGroup>("Row", {10, 10}, &column.GetGameObject());
        rows[r]->SetPadding({2, 2, 2, 2});
        rows[r]->SetSpacing(6);
        rows[r]->SetChildForceExpandWidth(false);
        rows[r]->SetChildForceExpandHeight(false);
        // The first items are 30 and 40 high, so the rows differ and a mix-up between them would
        // show. The items' own 1 x 1 and the rows' 10 x 10 are far from any expected size, so a
        // stale size would show as well.
        items[r][0] = &Content(*rows[r], {1, 1}, {100, 30 + 10.0f * r});
        items[r][1] = &Content(*rows[r], {1, 1}, {50, 20});
    }

    ForceRebuildLayoutImmediate(RectOf(column));

    // Rows 34 and 44 high, 384 wide; the column 8 + 34 + 4 + 44 + 8 high.
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 98);
    // The width is the column's 400 less 8 of padding on either side. The second row starts at 8 +
    // 34 + 4 = 46.
    UITest::ExpectBox(Placed(column, *rows[0]), {8, 8, 384, 34});
    UITest::ExpectBox(Placed(column, *rows[1]), {8, 46, 384, 44});
    // The row is as high as its taller item and the padding, 2 + 40 + 2 = 44. The second item
    // starts at 2 + 100 + 6 = 108.
    UITest::ExpectBox(Placed(*rows[1], *items[1][0]), {2, 2, 100, 40});
    UITest::ExpectBox(Placed(*rows[1], *items[1][1]), {108, 2, 50, 20});
}

TEST_F(LayoutGroupTest, AChildsHeightIsAskedForOnceItsWidthIsPlaced) {
    auto& column = MakeGroup<VerticalLayoutGroup>("Column", {200, 300});
    column.SetChildForceExpandHeight(false);
    // The label starts 100 wide, where its content would ask for a height of 10. Placed at the
    // column's 200 it asks for 5, so the expected box fails if the height is taken too early.
    GameObject& label = Element("Text", {0, 0}, {100, 10}, &column.GetGameObject()).GetGameObject();
    auto& text = label.AddComponent<FakeWrappedContent>();

    ForceRebuildLayoutImmediate(RectOf(column));

    UITest::ExpectBox(Placed(column, text), {0, 0, 200, 5});
    // Its height was asked for at the width it has, so the next frames find nothing changed.
    Step(); // the canvas takes the screen's size, which moves the column
    const std::uint64_t placements = column.Placements();
    Step();
    EXPECT_EQ(column.Placements(), placements);
}

TEST_F(LayoutGroupTest, AnUnchangedGroupPlacesNothingAgainAndAllocatesNothing) {
    auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {300, 100});
    row.SetSpacing(10);
    row.SetChildForceExpandWidth(false);
    FakeContent* items[3] = {&Content(row, {30, 10}, {50, 20}), &Content(row, {30, 10}, {60, 30}),
                             &Content(row, {30, 10}, {70, 40})};
    // Generations show whether a rectangle was worked out again, even where it would end up with
    // the same numbers.
    auto generations = [&] {
        std::array<std::uint64_t, 3> out{};
        for (int i = 0; i < 3; ++i) out[i] = RectOf(*items[i]).Generation();
        return out;
    };
    // The first frames still move things, as the canvas takes the screen's size, so the baselines
    // are read only after two of them.
    Step();
    Step();
    const auto settled = generations();
    const std::uint64_t placements = row.Placements();

    // Only the direct call is measured for allocations, not the whole frame after it, which runs
    // more than this group.
    const std::uint64_t before = Testing::NewCount();
    row.ApplyLayout(false);
    EXPECT_EQ(Testing::NewCount() - before, 0u);
    Step();
    EXPECT_EQ(row.Placements(), placements);
    EXPECT_EQ(generations(), settled);
    // The last item starts after the other two and their gaps, 50 + 10 + 60 + 10 = 130. It is 100
    // high because height expansion was left on.
    UITest::ExpectBox(Placed(row, *items[2]), {130, 0, 70, 100});
}

TEST_F(LayoutGroupTest, EachInputOfAGroupPlacesItsChildrenAgainAtTheNextFrame) {
    auto& row = MakeGroup<HorizontalLayoutGroup>("Row", {300, 100});
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    FakeContent* items[2] = {&Content(row, {30, 10}, {50, 20}), &Content(row, {30, 10}, {60, 30})};
    Step();

    // Filled in by the change that adds an item and used by later ones. The lambdas capture it by
    // reference, so they see the item although it is null when the table is built.
    FakeContent* added = nullptr;

    struct Change {
        const char* what;
        std::function<void()> make;
        int item;   // an item that moves
        Box placed; // where it is then
    };
    const Change changes[] = {
        {"the first item asks for more", [&] { items[0]->preferred.x = 80; }, 1, {80, 0, 60, 30}},
        {"the spacing", [&] { row.SetSpacing(5); }, 1, {85, 0, 60, 30}},
        {"the alignment", [&] { row.SetChildAlignment(Alignment::UpperRight); }, 1, {240, 0, 60, 30}},
        {"the row's own width", [&] { RectOf(row).SetSizeDelta({400, 100}); }, 1, {340, 0, 60, 30}},
        {"a new item at the end", [&] { added = &Content(row, {30, 10}, {20, 20}); }, 1, {315, 0, 60, 30}},
        {"the new item hidden", [&] { added->GetGameObject().SetActive(false); }, 1, {340, 0, 60, 30}},
        {"the last item taller", [&] { items[1]->preferred.y = 50; }, 1, {340, 0, 60, 50}},
        {"the last item taken out of the layout",
         [&] { items[1]->GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true); }, 0, {320, 0, 80, 20}},
        {"the new item shown again", [&] { added->GetGameObject().SetActive(true); }, 0, {295, 0, 80, 20}},
    };
    // The changes build on each other, so their order matters. Aligned right in 300, the second
    // item starts at 300 - 60 = 240, and in 400 at 340. A new item of 20 with its gap of 5 pushes
    // it to 315, and hiding that item brings it back to 340. With the second item out, the first
    // stands at 400 - 80 = 320, then at 295 once the new item shows again.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        RectTransform& moved = RectOf(*items[change.item]);
        const std::uint64_t before = moved.Generation();
        // Some changes only write a plain field of the fake content, which tells nobody, so the
        // group has to find the new wish when the frame runs.
        change.make();
        Step();
        EXPECT_NE(moved.Generation(), before);
        UITest::ExpectBox(Placed(row, *items[change.item]), change.placed);
    }
}

TEST_F(LayoutGroupTest, ARowOfTextsFollowsWhatTheyMeasureAndStaysStillWhileTheyDoNot) {
    auto& row = MakeGroup<HorizontalLayoutGroup>("Buttons", {10, 80});
    row.SetSpacing(20);
    row.SetChildForceExpandWidth(false);
    // The row starts only 10 wide, and the fitter widens it to the two labels and their gap.
    row.GetGameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
    Text* labels[2];
    for (int i = 0; i < 2; ++i) {
        labels[i] = &Element("Label", {0, 0}, {10, 10}, &row.GetGameObject()).GetGameObject().AddComponent<Text>();
        labels[i]->SetText(i == 0 ? "Play" : "Shop");
    }
    Step();
    Step();
    // Real texts are measured here, so the expected places are built from what the labels report
    // and not from fixed numbers.
    const float before = Placed(row, *labels[1]).x;
    EXPECT_GT(labels[0]->PreferredWidth(), 0.0f);
    EXPECT_FLOAT_EQ(Placed(row, *labels[0]).width, labels[0]->PreferredWidth());
    EXPECT_FLOAT_EQ(before, labels[0]->PreferredWidth() + 20);
    EXPECT_FLOAT_EQ(RectOf(row).Size().x, labels[0]->PreferredWidth() + 20 + labels[1]->PreferredWidth());

    const std::uint64_t allocations = Testing::NewCount();
    const std::uint64_t placements = row.Placements();
    // Checking that nothing changed includes asking the texts for their sizes again, and that must
    // not allocate either.
    row.ApplyLayout(false);
    EXPECT_EQ(Testing::NewCount() - allocations, 0u);
    Step();
    EXPECT_EQ(row.Placements(), placements);

    // The longer text is the only change; the second label has to move right by itself at the next
    // frame.
    labels[0]->SetText("Play again");
    Step();
    EXPECT_GT(Placed(row, *labels[1]).x, before);
    EXPECT_FLOAT_EQ(Placed(row, *labels[1]).x, labels[0]->PreferredWidth() + 20);
}

} // namespace
