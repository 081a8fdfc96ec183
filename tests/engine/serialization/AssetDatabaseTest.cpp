// Loading many documents together: shared identity, the one reference pass, refusals.
#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace SerializationTest {
namespace {

// Builds the whole text of an Ammo asset. The count is spliced in as a bare number, and of the two
// braces at the end the first closes "fields" and the second the document: AmmoDocument(1, 5) ends
// in "fields": {"count": 5}}.
std::string AmmoDocument(int guid, int count) {
    return R"({"guid": ")" + GuidText(guid) + R"(", "type": "Ammo", "fields": {"count": )" + std::to_string(count) + "}}";
}

// The caller passes "fields" as a complete JSON object with its own braces. It is pasted in
// unescaped, so a test can put a wrong value or a dangling GUID there and see how the load reports
// it.
std::string KindsDocument(int guid, const std::string& fields) {
    return R"({"guid": ")" + GuidText(guid) + R"(", "type": "Kinds", "fields": )" + fields + "}";
}

TEST(AssetDatabase, AssetsAreSharedAndFoundByGuidAndByPath) {
    DatabaseFixture fixture;
    // The referring documents come first: references wait for the whole load.
    ASSERT_EQ(fixture.Load({{"a.json", KindsDocument(10, R"({"ammo": ")" + GuidText(1) + R"("})")},
                            {"b.json", KindsDocument(11, R"({"ammoList": [")" + GuidText(1) + R"("]})")},
                            {"shared/ammo.json", AmmoDocument(1, 5)}}),
              std::vector<std::string>{});
    // The path is the name the document was given in Load. The pointer is not const, because the
    // test writes through it further down.
    auto* ammo = fixture.database->Find<Ammo>("shared/ammo.json");
    ASSERT_NE(ammo, nullptr);
    // Compares addresses rather than contents: an equal copy under the GUID would fail here, since
    // both lookups must reach one instance.
    EXPECT_EQ(fixture.database->FindAsset(*Guid::Parse(GuidText(1))), ammo);
    EXPECT_EQ(ammo->AssetGuid().ToString(), GuidText(1));
    EXPECT_EQ(ammo->AssetPath(), "shared/ammo.json");
    EXPECT_EQ(ammo->AssetTypeName(), "Ammo");

    const auto* a = fixture.database->Find<Kinds>("a.json");
    const auto* b = fixture.database->Find<Kinds>("b.json");
    // Stops the test on a null result, as the lines below dereference both.
    ASSERT_TRUE(a && b);
    ammo->count = 6; // progress written into the asset is seen through every reference
    EXPECT_EQ(a->ammo->count, 6);
    // The list entry is compared by address too, so between them the two checks cover a single
    // reference and one held in a list.
    EXPECT_EQ(b->ammoList.at(0).Get(), ammo);
    EXPECT_EQ(fixture.database->Find<Crate>("shared/ammo.json"), nullptr) << "a lookup by the wrong type finds nothing";
}

// Of four documents two survive. broken.json has three bad references, one in each reference
// field, and all three must be listed rather than just the first. Its good entry at ammoList/0
// gives no line, which is why the list error carries index 1.
TEST(AssetDatabase, EveryDanglingReferenceIsReportedAndRefusesItsDocumentWhole) {
    DatabaseFixture fixture;
    const auto errors = fixture.Load({
        {"ammo.json", AmmoDocument(1, 5)},
        {"broken.json", KindsDocument(10, R"({"ammo": ")" + GuidText(98) + R"(", "ammoList": [")" + GuidText(1) +
                                              R"(", ")" + GuidText(99) + R"("], "prefab": "gone.json"})")},
        // Fine by itself, but it refers to the refused document, so it goes too.
        {"leans.json", R"({"guid": ")" + GuidText(20) + R"(", "type": "Template", "name": "Leaner",
                          "components": [{"type": "Recorder", "fields": {"ammo": ")" + GuidText(1) + R"("}},
                                         {"type": "Trigger", "fields": {"onFire": [{"target": "Leaner", "component": "Target",
                                          "method": "Load", "args": [")" + GuidText(10) + R"("]}]}},
                                         {"type": "Target"}]})"},
        {"fine.json", KindsDocument(11, R"({"ammo": ")" + GuidText(1) + R"("})")},
    });
    // The whole list is compared, so an extra line or another order fails. For leans.json the
    // Recorder's reference to GUID 1 is fine, and the fault lies in the argument of the authored
    // call. GUID 10 is a Kinds document, yet the message speaks of the refusal and not of a wrong
    // type.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "broken.json: /fields/ammo: no asset has the GUID " + GuidText(98),
                          "broken.json: /fields/ammoList/1: no asset has the GUID " + GuidText(99),
                          R"(broken.json: /fields/prefab: no template at "gone.json")",
                          "leans.json: /components/1/fields/onFire/0/args/0: refers to " + GuidText(10) +
                              " (broken.json), which was refused",
                      }));
    EXPECT_EQ(fixture.database->FindAsset("broken.json"), nullptr);
    EXPECT_EQ(fixture.database->FindTemplate("leans.json"), nullptr);
    EXPECT_NE(fixture.database->FindAsset("fine.json"), nullptr);
    // The two left are ammo.json and fine.json. The latter refers to a good asset alone, so its
    // neighbours' refusal does not touch it.
    EXPECT_EQ(fixture.database->DocumentCount(), 2u);
}

// Covers two kinds of rule: those that look at several fields together and are reported at
// /fields, and a bound on one field, reported at that field's own path.
TEST(AssetDatabase, WholeValueRulesAndExclusiveBoundsRefuseTheDocument) {
    DatabaseFixture fixture;
    // Each call needs a different GUID, or the documents would be refused as duplicates before
    // their rules mattered.
    auto volley = [](int guid, const std::string& fields) {
        return R"({"guid": ")" + GuidText(guid) + R"(", "type": "Volley", "fields": )" + fields + "}";
    };
    // Holds the GUID with its JSON quotes, so it can be joined straight into a list.
    const std::string round = R"(")" + GuidText(1) + R"(")";
    const auto errors = fixture.Load({
        {"ammo.json", AmmoDocument(1, 5)},
        {"empty.json", volley(10, R"({"delays": [1]})")},
        {"short.json", volley(11, "{\"rounds\": [" + round + ", " + round + "], \"delays\": [1]}")},
        {"zero.json", volley(12, "{\"rounds\": [" + round + "], \"delays\": [1], \"interval\": 0}")},
        {"fine.json", volley(13, "{\"rounds\": [" + round + ", " + round + "], \"delays\": [1, 2]}")},
    });
    // empty.json has no rounds but one delay, so it breaks the one-delay-per-round rule as well,
    // yet a single message is expected: the missing round comes first and ends the check.
    // short.json has two rounds and one delay. An interval of exactly 0 is refused because the
    // bound itself is excluded.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "empty.json: /fields: a volley needs at least one round",
                          "short.json: /fields: one delay per round is needed",
                          "zero.json: /fields/interval: expected a value above 0, got 0",
                      }));
    const auto* fine = fixture.database->Find<Volley>("fine.json");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->rounds.at(1)->count, 5) << "references are filled once the rules have passed";
    // Counts ammo.json and fine.json; the three refused volleys add nothing.
    EXPECT_EQ(fixture.database->DocumentCount(), 2u);
}

// A refusal has to travel up a chain. bottom.json fails by its own value, middle.json refers to it
// and top.json refers to middle.json. The files are given top first, so a single pass in load
// order would accept top.json before middle.json was known to be bad.
TEST(AssetDatabase, ADocumentReferringToARefusedOneIsRefusedInTurn) {
    DatabaseFixture fixture;
    const auto errors = fixture.Load({
        {"top.json", KindsDocument(10, R"({"prefab": ")" + GuidText(20) + R"("})")},
        {"middle.json", R"({"guid": ")" + GuidText(20) + R"(", "type": "Template", "name": "Middle",
                           "components": [{"type": "Recorder", "fields": {"ammo": ")" + GuidText(30) + R"("}}]})"},
        {"bottom.json", R"({"guid": ")" + GuidText(30) + R"(", "type": "Ammo", "fields": {"count": "many"}})"},
    });
    // Errors follow the order in which the documents were given, not the order of cause and
    // effect: bottom.json starts the chain but is listed last. Each line names the direct
    // neighbour, so top.json mentions middle.json and not bottom.json.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "top.json: /fields/prefab: refers to " + GuidText(20) + " (middle.json), which was refused",
                          "middle.json: /components/0/fields/ammo: refers to " + GuidText(30) + " (bottom.json), which was refused",
                          R"(bottom.json: /fields/count: expected a whole number, got "many")",
                      }));
    EXPECT_EQ(fixture.database->DocumentCount(), 0u);

    // A later load sees the refusals too.
    EXPECT_EQ(fixture.Load({{"late.json", KindsDocument(11, R"({"ammo": ")" + GuidText(30) + R"("})")}}),
              std::vector<std::string>{"late.json: /fields/ammo: refers to " + GuidText(30) + " (bottom.json), which was refused"});
}

// The two documents share a GUID and differ in count, so the value read back tells which of them
// was kept.
TEST(AssetDatabase, ADuplicateGuidNamesBothFilesAndKeepsTheFirst) {
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({{"first.json", AmmoDocument(1, 1)}, {"second.json", AmmoDocument(1, 2)}}),
              std::vector<std::string>{"second.json: /guid: the GUID " + GuidText(1) + " is already used by first.json"});
    // A count of 2 here would mean that the later document had replaced the first.
    EXPECT_EQ(fixture.database->Find<Ammo>(*Guid::Parse(GuidText(1)))->count, 1);
    // The loser cannot be reached by its path either, although nothing but its GUID was wrong.
    EXPECT_EQ(fixture.database->FindAsset("second.json"), nullptr);
}

// Seven of the eight documents break one header rule each. The first three are near misses of a
// GUID: one capital letter, too few digits, and braces round an otherwise good one. They are
// refused rather than normalised.
TEST(AssetDatabase, TheHeaderNeedsAKnownTypeAndAGuidInItsOneSpelling) {
    DatabaseFixture fixture;
    // flat.json has a good GUID and type; it fails because "count" stands beside "fields" instead
    // of inside it. scene.json has no GUID and gives no error, which sets it apart from the
    // template in none.json.
    EXPECT_EQ(fixture.Load({
                  {"upper.json", R"({"guid": "0000000A-0000-0000-0000-000000000001", "type": "Ammo"})"},
                  {"short.json", R"({"guid": "1234", "type": "Ammo"})"},
                  {"braces.json", R"({"guid": "{00000000-0000-0000-0000-000000000001}", "type": "Ammo"})"},
                  {"none.json", R"({"type": "Template", "name": "Nameless"})"},
                  {"untyped.json", R"({"guid": ")" + GuidText(2) + R"("})"},
                  {"unknown.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Wagon"})"},
                  {"flat.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Ammo", "count": 3})"},
                  {"scene.json", R"({"type": "Scene"})"},
              }),
              (std::vector<std::string>{
                  R"(upper.json: /guid: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "0000000A-0000-0000-0000-000000000001")",
                  R"(short.json: /guid: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "1234")",
                  R"(braces.json: /guid: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "{00000000-0000-0000-0000-000000000001}")",
                  "none.json: /guid: missing; every data asset and template needs a GUID",
                  R"(untyped.json: /type: missing; name the document's type: a data asset type, "Template" or "Scene")",
                  R"(unknown.json: /type: unknown type "Wagon"; expected a data asset type, "Template" or "Scene")",
                  R"(flat.json: /count: a data asset document has only "guid", "type" and "fields"; its fields go under "fields")",
              }));
    EXPECT_EQ(fixture.database->DocumentCount(), 1u) << "a scene needs no GUID";
    EXPECT_NE(fixture.database->FindScene("scene.json"), nullptr);
}

// The files are written in an order unlike that of their paths. notes.txt is not JSON, so reading
// it would add an error; the single line expected below shows that it was passed over.
TEST(AssetDatabase, LoadFolderReadsEveryJsonDocumentBelowItInPathOrder) {
    Engine::IO::Testing::TemporaryDataFolder folder;
    folder.Write("waves/late/b.json", KindsDocument(10, R"({"ammo": ")" + GuidText(1) + R"(", "count": "x"})"));
    folder.Write("waves/a.json", KindsDocument(11, R"({"ammo": ")" + GuidText(1) + R"("})"));
    folder.Write("ammo.json", AmmoDocument(1, 3));
    folder.Write("notes.txt", "not a document");

    DatabaseFixture fixture;
    const auto errors = Lines(fixture.database->LoadFolder(folder.Path()));
    // Errors name the file with the folder in front, while the lookups below use the path relative
    // to that folder. generic_string writes forward slashes on every platform, so the text
    // compares equal on Windows too.
    EXPECT_EQ(errors, std::vector<std::string>{(folder.Path() / "waves/late/b.json").generic_string() +
                                               R"(: /fields/count: expected a whole number, got "x")"});
    EXPECT_EQ(fixture.database->DocumentCount(), 2u);
    ASSERT_NE(fixture.database->Find<Kinds>("waves/a.json"), nullptr);
    // Two different ways in, a reference resolved by GUID and a lookup by relative path, must end
    // at the same asset.
    EXPECT_EQ(fixture.database->Find<Kinds>("waves/a.json")->ammo.Get(), fixture.database->FindAsset("ammo.json"));

    // A folder that does not exist comes back as one ordinary error line, so a caller that prints
    // the list needs no separate case for it.
    EXPECT_EQ(Lines(fixture.database->LoadFolder(folder / "missing")),
              std::vector<std::string>{(folder / "missing").generic_string() + ": no such folder"});
}

} // namespace
} // namespace SerializationTest
