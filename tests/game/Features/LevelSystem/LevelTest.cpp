// The asset check refuses a level without waves: it could never be won.
#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::LevelDocuments;

TEST(LevelRefusedTest, ALevelWithoutWaves) {
    LevelDocuments documents;
    documents.AddWave(20, {1});
    documents.AddLevel(10, {});
    // Wave 20 exists, so level 11 resolves and the empty list of level 10 is the one cause of an
    // error.
    documents.AddLevel(11, {20});
    const std::vector<std::string> errors = documents.Resolve();
    // Fatal, because errors[0] below would be out of range on an empty list.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("levels/10.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("at least one wave"), std::string::npos) << errors[0];
    EXPECT_NE(documents.database->FindAsset("levels/11.json"), nullptr) << "a good level beside it is kept";
}

} // namespace
