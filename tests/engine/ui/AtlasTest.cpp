// The interface's atlas packs pictures with copied borders and says when it is full.
#include "engine/ui/Atlas.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Adds small pictures to a 64-pixel sheet that may grow to 128 and checks the regions returned,
// the pixels written and the recovery from a full sheet.
TEST(AtlasTest, PicturesLandApartWithTheirEdgePixelsCopiedAround) {
    Atlas atlas(64, 128);
    Image picture(3, 2, Color32{10, 20, 30, 255});
    picture.Set(0, 0, {200, 0, 0, 255});
    const auto first = atlas.Add(picture);
    const auto second = atlas.Add(picture);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size, glm::ivec2(3, 2));
    // Each region needs its own border of kPadding pixels, so neighbours lie at least two borders
    // apart.
    EXPECT_GE(second->position.x, first->position.x + 3 + 2 * Atlas::kPadding) << "regions never touch";
    const Image& sheet = *atlas.Picture();
    const glm::ivec2 p = first->position;
    EXPECT_EQ(sheet.At(p.x, p.y), (Color32{200, 0, 0, 255}));
    EXPECT_EQ(sheet.At(p.x - 1, p.y - 1), (Color32{200, 0, 0, 255})) << "the corner pixel copied outwards";
    // Column 2 is the picture's last, so this reads the outermost copied pixel on its right.
    EXPECT_EQ(sheet.At(p.x + 2 + Atlas::kPadding, p.y + 1), (Color32{10, 20, 30, 255}));
    EXPECT_FLOAT_EQ(first->uvMin.x, p.x / 64.0f);
}

TEST(AtlasTest, WhenAPictureDoesNotFitItSaysSoAndStartsOverLarger) {
    Atlas atlas(64, 128);
    const std::uint64_t generation = atlas.Generation();
    // A width of 70 cannot fit a sheet of 64, but does once starting over doubles it to 128.
    EXPECT_FALSE(atlas.Add(Image(70, 10)));
    EXPECT_TRUE(atlas.Full());
    atlas.StartOver();
    EXPECT_EQ(atlas.Size(), 128);
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_FALSE(atlas.Full());
    EXPECT_TRUE(atlas.Add(Image(70, 10)));
    // At its largest it starts over at the same size.
    EXPECT_FALSE(atlas.Add(Image(200, 10)));
    atlas.StartOver();
    EXPECT_EQ(atlas.Size(), 128);
}

} // namespace
