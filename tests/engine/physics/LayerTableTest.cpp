// The layer table and the masks built from its names.
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerTable.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Both tests write to the one static layer table, so the fixture exists only to clean up after
// each.
class Layers : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so names given to slots do not reach the
    // next one. The built-in name of slot 0 survives the clearing.
    void TearDown() override { LayerTable::ClearGameLayers(); }
};

TEST_F(Layers, GameNamesSlotsAndMasksAreBuiltFromTheNames) {
    EXPECT_EQ(LayerTable::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerTable::NameToLayer("Enemy"), -1);
    ASSERT_TRUE(LayerTable::SetLayerName(8, "Enemy"));
    ASSERT_TRUE(LayerTable::SetLayerName(31, "Hero"));
    EXPECT_EQ(LayerTable::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerTable::LayerToName(31), "Hero");
    EXPECT_EQ(LayerTable::LayerToName(32), "");

    const LayerMask mask = LayerMask::GetMask({"Default", "Enemy", "Hero"});
    // One bit per slot: 0 gives 0x1, 8 gives 0x100 and 31 gives 0x80000000.
    EXPECT_EQ(mask.bits, 0x80000101u);
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(9));
    // Numbers just outside 0 to 31 are answered with false and must not be turned into a shift.
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_EQ(LayerMask::FromLayer(8), LayerMask::GetMask({"Enemy"}));

    ASSERT_TRUE(LayerTable::SetLayerName(8, "Enemies")) << "a slot can be renamed";
    // Renaming replaces the name, so the old one no longer finds a slot.
    EXPECT_EQ(LayerTable::NameToLayer("Enemy"), -1);
    LayerTable::ClearGameLayers();
    EXPECT_EQ(LayerTable::LayerToName(8), "");
    EXPECT_EQ(LayerTable::LayerToName(0), "Default");
}

TEST_F(Layers, RefusedNamesAndUnknownMaskNamesAreLoggedAndChangeNothing) {
    ASSERT_TRUE(LayerTable::SetLayerName(3, "Coins"));
    // Started after the valid name is set, so the list below holds only what the refused calls
    // log.
    LogCapture log;
    EXPECT_FALSE(LayerTable::SetLayerName(0, "Ground"));
    EXPECT_FALSE(LayerTable::SetLayerName(32, "Ground"));
    EXPECT_FALSE(LayerTable::SetLayerName(4, ""));
    EXPECT_FALSE(LayerTable::SetLayerName(4, "Coins"));
    EXPECT_EQ(LayerMask::GetMask({"Coins", "Ghosts"}), LayerMask::FromLayer(3));
    // Compared as a whole and in order: each refusal logs one line, and the mask built afterwards
    // adds the last.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "Physics layer \"Ground\": slot 0 cannot be named; game layers use slots 1 to 31",
                  "Physics layer \"Ground\": slot 32 cannot be named; game layers use slots 1 to 31",
                  "Physics layer 4: a layer name cannot be empty",
                  "Physics layer \"Coins\" is already slot 3; it cannot also name slot 4",
                  "Layer mask: no physics layer is named \"Ghosts\""}));
    // Slot 4 was refused twice, for an empty name and for a duplicate, and must still be unnamed.
    EXPECT_EQ(LayerTable::LayerToName(4), "");
    EXPECT_EQ(LayerTable::NameToLayer("Ground"), -1);
}

} // namespace
