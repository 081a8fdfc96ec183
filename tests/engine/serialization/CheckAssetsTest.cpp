// The check behind --check-assets, over a folder of documents.
#include "engine/serialization/CheckAssets.h"
#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

namespace SerializationTest {
namespace {

// Checks one folder twice, first with three faults and then with each of them mended in place.
TEST(CheckAssets, ListsABrokenFieldADanglingReferenceAndADuplicateGuid) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    folder.Write("ammo/basic.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 4}})");
    // Takes the GUID of basic.json, which comes first in path order and keeps it. The reference in
    // good.json to that GUID therefore still resolves and adds no error.
    folder.Write("ammo/copy.json", R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 5}})");
    folder.Write("traps/blade.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Kinds", "fields": {"speed": "fast"}})");
    folder.Write("traps/saw.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Kinds", "fields": {"ammo": ")" + GuidText(9) + R"("}})");
    folder.Write("traps/good.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Kinds", "fields": {"ammo": ")" + GuidText(1) + R"("}})");

    const auto types = MakeRegistry();
    // Messages carry the folder in front of the file name, and the one about the duplicate does so
    // for both files.
    const std::string root = folder.Path().generic_string();
    EXPECT_EQ(CheckAssets(folder.Path(), *types),
              (std::vector<std::string>{
                  root + "/ammo/copy.json: /guid: the GUID " + GuidText(1) + " is already used by " + root + "/ammo/basic.json",
                  root + R"(/traps/blade.json: /fields/speed: expected a number, got "fast")",
                  root + "/traps/saw.json: /fields/ammo: no asset has the GUID " + GuidText(9),
              }));

    // Writing to the same paths replaces the faulty texts: the copy gets its own GUID, the speed
    // becomes a number and the dangling reference is dropped.
    folder.Write("ammo/copy.json", R"({"guid": ")" + GuidText(5) + R"(", "type": "Ammo"})");
    folder.Write("traps/blade.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Kinds", "fields": {"speed": 3}})");
    folder.Write("traps/saw.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Kinds"})");
    // The same registry serves both runs, so an empty list also shows that no GUID is carried over
    // from the first.
    EXPECT_EQ(CheckAssets(folder.Path(), *types), std::vector<std::string>{});
}

} // namespace
} // namespace SerializationTest
