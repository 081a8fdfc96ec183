// The check behind --check-assets, over a folder of documents.
#include "engine/serialization/CheckAssets.h"
#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

namespace SerializationTest {
namespace {

// Three of the five documents are refused. The other two show that the first holder of a GUID
// keeps it and that a reference to a present GUID passes.
TEST(CheckAssets, ListsABrokenFieldADanglingReferenceAndADuplicateGuid) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    folder.Write("ammo/basic.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 4}})");
    folder.Write("ammo/copy.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 5}})");
    folder.Write("traps/blade.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Kinds", "fields": {"speed": "fast"}})");
    // No document here has GUID 9, so the reference leads nowhere.
    folder.Write("traps/saw.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Kinds", "fields": {"ammo": ")" + GuidText(9) + R"("}})");
    folder.Write("traps/good.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Kinds", "fields": {"ammo": ")" + GuidText(1) + R"("}})");

    const auto types = MakeRegistry();
    // The generic form has forward slashes on every platform, as the expected messages do.
    const std::string root = folder.Path().generic_string();
    EXPECT_EQ(CheckAssets(folder.Path(), *types).errors,
              (std::vector<std::string>{
                  root + "/ammo/copy.json: /guid: the GUID " + GuidText(1) + " is already used by " + root + "/ammo/basic.json",
                  root + R"(/traps/blade.json: /fields/speed: expected a number, got "fast")",
                  root + "/traps/saw.json: /fields/ammo: no asset has the GUID " + GuidText(9),
              }));

    // Writing to the same three paths replaces the refused documents: the copy gets a GUID of its
    // own, the speed becomes a number and the reference goes. Leaving out "fields" altogether is
    // allowed.
    folder.Write("ammo/copy.json", R"({"guid": ")" + GuidText(5) + R"(", "type": "Ammo"})");
    folder.Write("traps/blade.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Kinds", "fields": {"speed": 3}})");
    folder.Write("traps/saw.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Kinds"})");
    const AssetCheck fixed = CheckAssets(folder.Path(), *types);
    EXPECT_EQ(fixed.errors, std::vector<std::string>{});
    EXPECT_EQ(fixed.warnings, std::vector<std::string>{});
}

TEST(CheckAssets, WarningsNameTheFileAndFieldAndRefuseNothing) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    // A count of 0 is valid and brings no warning on this file; the warning falls on the crate
    // that refers to it.
    folder.Write("ammo/none.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 0}})");
    folder.Write("crates/bare.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Crate"})");
    // The rule follows the reference into the other document.
    folder.Write("crates/dud.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Crate", "fields": {"contents": ")" +
                                        GuidText(1) + R"("}})");
    // This crate has no contents either, just like bare.json, yet only its error is expected.
    folder.Write("crates/wrong.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Crate", "fields": {"label": 5}})");

    const auto types = MakeRegistry();
    const std::string root = folder.Path().generic_string();
    const AssetCheck check = CheckAssets(folder.Path(), *types);
    // Errors and warnings come in separate lists, so one refused document does not keep the others
    // from being checked.
    EXPECT_EQ(check.errors, std::vector<std::string>{root + "/crates/wrong.json: /fields/label: expected a text string, got 5"});
    EXPECT_EQ(check.warnings, (std::vector<std::string>{root + "/crates/bare.json: /fields/contents: is not set; the crate is empty",
                                                        root + "/crates/dud.json: /fields/contents: holds no rounds"}))
        << "a refused document is not warned of";

    AssetDatabase database(*types);
    database.LoadFolder(folder.Path());
    // The crate looked up is one that was warned of above, so finding it shows that a warning does
    // not keep a document out of the database.
    EXPECT_NE(database.Find<Crate>("crates/bare.json"), nullptr) << "a warning refuses nothing";
}

} // namespace
} // namespace SerializationTest
