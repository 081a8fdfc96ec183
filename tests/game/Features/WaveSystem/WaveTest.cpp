// What the asset check refuses in a wave: each of these could never end, so its level would hang
// instead of being won.
#include "tests/support/LevelDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::LevelDocuments;
using TestSupport::Quoted;

// Feeds broken waves, one per case, through the asset check and expects each to be refused with a
// single error. A case supplies only the wave's fields; the test wraps them in a document,
// resolves it and looks for the file's path and the case's fragment in the error. A separate test
// resolves a well-formed wave as the counterpart.
struct Refused {
    const char* name;
    std::string fields; // the wave's fields
    const char* error;  // a fragment of the one error expected
};

class WaveRefusedTest : public ::testing::TestWithParam<Refused> {};

// A row holding one enemy in column 0, so that a case built from it is refused for its delays and
// not for lacking enemies.
std::string Row(int row) {
    return R"({"Row": )" + std::to_string(row) + R"(, "WaveElements": [{"Transform": )" +
           Quoted(LevelDocuments::kEnemyData) + R"(, "Col": 0}]})";
}

TEST_P(WaveRefusedTest, NamesTheWaveFileAndWhatIsMissing) {
    LevelDocuments documents;
    documents.Add("waves/bad.json", R"({"guid": )" + Quoted(20) + R"(, "type": "Wave", "fields": {)" +
                                        GetParam().fields + "}}");
    const std::vector<std::string> errors = documents.Resolve();
    // Stops the test here on any other count, since the lines below read errors[0].
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("waves/bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
    // A refused wave must not remain available under its path.
    EXPECT_EQ(documents.database->FindAsset("waves/bad.json"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, WaveRefusedTest,
    ::testing::Values(
        Refused{"WithoutRows", R"("delayPerRow": [], "WaveElementGroups": [])", "at least one row"},
        Refused{"WithARowWithoutItsDelay",
                R"("delayPerRow": [0.2], "WaveElementGroups": [)" + Row(0) + ", " + Row(1) + "]",
                "delayPerRow has 1 entries for 2 rows"},
        Refused{"WithRowsButNoEnemy", R"("delayPerRow": [0.2], "WaveElementGroups": [{"Row": 0, "WaveElements": []}])",
                "at least one enemy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveAcceptedTest, EveryRowWithItsDelayAndAnEnemy) {
    LevelDocuments documents;
    documents.AddWave(20, {1, 2});
    EXPECT_EQ(documents.Resolve(), std::vector<std::string>{});
}

} // namespace
