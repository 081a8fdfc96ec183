// SVG pictures are made at any size, stretched to it whatever their own proportions.
#include "engine/ui/SvgFile.h"
#include "engine/ui/SvgRasterizer.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Rasterizes a small two-colour picture and probes single pixels of it, then checks size reading
// and stretching on short strings without drawing anything.
TEST(SvgRasterizerTest, APictureFillsTheSizeAskedForEvenOfOtherProportions) {
    // A wide red bar with a blue right end.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                            R"(<rect width="100" height="50" fill="#ff0000"/><rect x="90" width="10" height="50" fill="#0000ff"/></svg>)";
    std::string error;
    const auto square = UI::SvgRasterizer::Rasterize(svg, {40, 40}, error);
    ASSERT_TRUE(square) << error;
    EXPECT_EQ(square->Width(), 40);
    EXPECT_EQ(square->Height(), 40);
    // The blue strip runs from 90 to 100 of 100 units, so at 40 pixels it starts at column 36 and
    // covers column 39. Kept at 2:1, the picture would fill only 20 of the 40 rows and leave row
    // 39 empty.
    EXPECT_GT(square->At(39, 39).b, 200) << "the blue end reaches the right edge, at the bottom too";
    EXPECT_GT(square->At(0, 0).r, 200);
    EXPECT_EQ(square->At(0, 0).a, 255);
    // One side of zero is enough to be refused, even when the other is positive.
    EXPECT_FALSE(UI::SvgRasterizer::Rasterize(svg, {0, 10}, error));
    EXPECT_EQ(error, "a picture needs a positive size");
}

TEST(SvgRasterizerTest, TheSizeComesFromWidthAndHeightOrTheViewBox) {
    EXPECT_EQ(UI::SvgSize(R"(<svg width="64px" height='32'/>)"), glm::vec2(64, 32));
    EXPECT_EQ(UI::SvgSize(R"(<svg viewBox="0 0 12 8"/>)"), glm::vec2(12, 8));
    // A percentage gives no size by itself, so the viewBox decides, here with commas between its
    // numbers.
    EXPECT_EQ(UI::SvgSize(R"(<svg width="50%" viewBox="0,0,30,20"/>)"), glm::vec2(30, 20));
    EXPECT_FALSE(UI::SvgSize("<html/>"));
    // stroke-width comes first and ends in the same word, so a careless search for width would
    // change the stroke instead.
    const std::string stretched = UI::StretchedSvg(R"(<svg stroke-width="3" width="64" height="32"><g/></svg>)", {10, 20});
    EXPECT_NE(stretched.find(R"(width="10" height="20")"), std::string::npos) << stretched;
    EXPECT_NE(stretched.find(R"(stroke-width="3")"), std::string::npos) << "other attributes stay: " << stretched;
    EXPECT_NE(stretched.find(R"(preserveAspectRatio="none")"), std::string::npos);
}

} // namespace
