// The one table of layer names that physics masks and cameras' culling masks share.
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

#include "tests/support/LayerTableGuard.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class LayerNames : public ::testing::Test {
    // The name table is static state that outlives a single test, and GoogleTest builds a new
    // fixture for each test, so this guard's lifetime brackets exactly one test body.
    TestSupport::LayerTableGuard _layers;
};

TEST_F(LayerNames, GameNamesSlotsRenamesThemAndClearsAllButDefault) {
    EXPECT_EQ(Layers::NameToLayer("Default"), Layers::kDefault);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed slots do not answer to the empty name";
    ASSERT_TRUE(Layers::SetLayerName(8, "Enemy"));
    ASSERT_TRUE(Layers::SetLayerName(31, "Hero"));
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 8);
    EXPECT_EQ(Layers::LayerToName(31), "Hero");
    // Slot numbers outside 0 to 31 answer with the same empty string as an unnamed slot, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");

    ASSERT_TRUE(Layers::SetLayerName(8, "Enemies")) << "a slot can be renamed";
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    ASSERT_TRUE(Layers::SetLayerName(8, "Enemies")) << "naming a slot its own name again is no clash";
    Layers::ClearGameLayers();
    EXPECT_EQ(Layers::LayerToName(8), "");
    EXPECT_EQ(Layers::LayerToName(0), "Default");
}

TEST_F(LayerNames, RefusedNamesAreLoggedAndChangeNothing) {
    ASSERT_TRUE(Layers::SetLayerName(3, "Coins"));
    LogCapture log;
    EXPECT_FALSE(Layers::SetLayerName(0, "Ground"));
    EXPECT_FALSE(Layers::SetLayerName(32, "Ground"));
    EXPECT_FALSE(Layers::SetLayerName(4, ""));
    // Slot 4 is free and the name is not empty, so the clash with slot 3 is the one reason left to
    // refuse.
    EXPECT_FALSE(Layers::SetLayerName(4, "Coins"));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Layer \"Ground\": slot 0 cannot be named; game layers use slots 1 to 31",
                  "Layer \"Ground\": slot 32 cannot be named; game layers use slots 1 to 31",
                  "Layer 4: a layer name cannot be empty",
                  "Layer \"Coins\" is already slot 3; it cannot also name slot 4"}));
    // A refused call must not be half applied: slot 0 keeps its name, slot 4 stays unnamed and
    // "Coins" still leads to slot 3.
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::LayerToName(4), "");
    EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
    EXPECT_EQ(Layers::NameToLayer("Coins"), 3);
}

TEST(LayerBits, OneBitPerSlotAndNoneOutsideTheTable) {
    EXPECT_EQ(Layers::Mask(0), 0x1u);
    EXPECT_EQ(Layers::Mask(8), 0x100u);
    EXPECT_EQ(Layers::Mask(31), 0x80000000u);
    // A failed NameToLayer gives -1, and -1 maps to an empty mask, so an unknown name selects no
    // layer instead of shifting by a negative count, which C++ leaves undefined.
    EXPECT_EQ(Layers::Mask(-1), 0u);
    EXPECT_EQ(Layers::Mask(32), 0u);
}

} // namespace
