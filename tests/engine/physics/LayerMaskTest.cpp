// Physics masks built from the shared layer names.
#include "engine/physics/LayerMask.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

#include "tests/support/LayerTableGuard.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class LayerMaskTest : public ::testing::Test {
    // Names are written to a table that tests share, so the guard is a member and lives from
    // before each test body until after it.
    TestSupport::LayerTableGuard _layers;
};

TEST_F(LayerMaskTest, MasksAreBuiltFromTheNamesOfTheSharedTable) {
    ASSERT_TRUE(Layers::SetLayerName(8, "Enemy"));
    ASSERT_TRUE(Layers::SetLayerName(31, "Hero"));
    const LayerMask mask = LayerMask::GetMask({"Default", "Enemy", "Hero"});
    // Layers 0, 8 and 31 set 0x1, 0x100 and 0x80000000. The top layer needs the sign bit of a
    // 32-bit number, hence the unsigned constant.
    EXPECT_EQ(mask.bits, 0x80000101u);
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(9));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_EQ(LayerMask::FromLayer(8), LayerMask::GetMask({"Enemy"}));
    EXPECT_EQ(LayerMask::FromLayer(8).bits, Layers::Mask(8)) << "physics and cameras agree on the bits";
    // A layer outside 0 to 31 gives an empty mask instead of wrapping round to another layer's
    // bit.
    EXPECT_EQ(LayerMask::FromLayer(32), LayerMask{});
}

TEST_F(LayerMaskTest, AnUnknownNameIsLoggedAndAddsNothing) {
    ASSERT_TRUE(Layers::SetLayerName(3, "Coins"));
    LogCapture log;
    // The unknown name is skipped, and the known one beside it still counts.
    EXPECT_EQ(LayerMask::GetMask({"Coins", "Ghosts"}), LayerMask::FromLayer(3));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Layer mask: no layer is named \"Ghosts\""}));
}

} // namespace
