// Every field kind read from a document and written back, and the messages for values that do not fit.
#include "engine/serialization/AssetWriter.h"
#include "tests/engine/serialization/SerializationTestTypes.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace SerializationTest {
namespace {

// The raw string is closed and reopened around each GuidText call; the quote just before the
// closing parenthesis and the one just after the reopening parenthesis are the JSON quotes around
// the GUID.
const std::string kAmmo = R"({"guid": ")" + GuidText(1) + R"(", "type": "Ammo", "fields": {"count": 7}})";
const std::string kOtherAmmo = R"({"guid": ")" + GuidText(2) + R"(", "type": "Ammo", "fields": {"count": 9}})";
const std::string kMarkerTemplate =
    R"({"guid": ")" + GuidText(3) + R"(", "type": "Template", "name": "Flag", "components": [{"type": "Marker"}]})";

// The argument is a whole JSON object, braces included, and is spliced in unquoted. The GUID is
// fixed, so a single database should get only one such document.
std::string KindsDocument(const std::string& fields) {
    return R"({"guid": ")" + GuidText(10) + R"(", "type": "Kinds", "fields": )" + fields + "}";
}

// The values also cover partial and mixed input: level 0 leaves out PriceData, stats leaves out
// the silver price, and ammoList has a null between two references. One template is named by path
// and the other by GUID, though both reach the same document.
const std::string kEveryKind = R"({
    "flag": true, "count": -12, "speed": 2.5, "label": "blade", "mode": "Dynamic",
    "size": [1, 2], "offset": [0.5, -1, 3], "turn": {"euler": [0, 90, 0]},
    "tint": [255, 128, 0, 64], "glow": [0.25, 0.5, 1, 1],
    "counts": [3, 1, 2], "modes": ["Fixed", "Dynamic"],
    "statsPerLevel": {"0": {"Damage": 1}, "2": {"PriceData": {"SilverCoinPrice": 5, "GoldCoinPrice": 40}, "Damage": 3.5}},
    "stats": {"PriceData": {"GoldCoinPrice": 1}, "Damage": 0.1},
    "ammo": ")" + GuidText(1) + R"(", "ammoList": [")" + GuidText(2) + R"(", null, ")" + GuidText(1) + R"("],
    "prefab": "flag.json", "markerPrefab": ")" + GuidText(3) + R"("
})";

TEST(FieldKinds, EveryKindIsReadAndSavedBackToTheSameValues) {
    DatabaseFixture fixture;
    ASSERT_EQ(fixture.Load({{"ammo.json", kAmmo}, {"other.json", kOtherAmmo}, {"flag.json", kMarkerTemplate},
                            {"kinds.json", KindsDocument(kEveryKind)}}),
              std::vector<std::string>{});
    const auto* kinds = fixture.database->Find<Kinds>("kinds.json");
    ASSERT_NE(kinds, nullptr);
    // Looks up by GUID what the other searches find by path, so the pointer comparisons below tie
    // both indexes to the same instances.
    const auto* ammo = fixture.database->Find<Ammo>(*Guid::Parse(GuidText(1)));
    const auto* other = fixture.database->Find<Ammo>("other.json");

    EXPECT_TRUE(kinds->flag);
    EXPECT_EQ(kinds->count, -12);
    EXPECT_EQ(kinds->speed, 2.5f);
    EXPECT_EQ(kinds->label, "blade");
    EXPECT_EQ(kinds->mode, Mode::Dynamic);
    EXPECT_EQ(kinds->size, glm::vec2(1, 2));
    EXPECT_EQ(kinds->offset, glm::vec3(0.5f, -1, 3));
    // The document gives 90 degrees about y, while glm::angle answers in radians, about 1.5708.
    // Converting Euler angles rounds, so angle and axis are compared with a tolerance.
    EXPECT_NEAR(glm::angle(kinds->turn), glm::radians(90.0f), 1e-5f);
    EXPECT_NEAR(glm::axis(kinds->turn).y, 1.0f, 1e-5f);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(kinds->tint, (Color32{255, 128, 0, 64}));
    EXPECT_EQ(kinds->glow, glm::vec4(0.25f, 0.5f, 1, 1));
    EXPECT_EQ(kinds->counts, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(kinds->modes, (std::vector<Mode>{Mode::Fixed, Mode::Dynamic}));
    // Level 0 named only Damage, so its price stays {0, 0}. Level 2 lists silver before gold,
    // giving {5, 40}. The text keys "0" and "2" have become integers.
    EXPECT_EQ(kinds->statsPerLevel, (std::map<std::int32_t, Stats>{{0, {{0, 0}, 1.0f}}, {2, {{5, 40}, 3.5f}}}));
    EXPECT_EQ(kinds->stats, (Stats{{0, 1}, 0.1f}));
    // Assets are shared: the reference and the index reach the one instance.
    EXPECT_EQ(kinds->ammo.Get(), ammo);
    ASSERT_EQ(kinds->ammoList.size(), 3u);
    EXPECT_EQ(kinds->ammoList[0].Get(), other);
    // The null keeps its slot as an empty reference; dropping it would shift the last entry from
    // index 2 to index 1.
    EXPECT_FALSE(kinds->ammoList[1]);
    EXPECT_EQ(kinds->ammoList[2].Get(), ammo);
    EXPECT_EQ(kinds->prefab.Get(), fixture.database->FindTemplate("flag.json"));
    EXPECT_EQ(kinds->markerPrefab.Get(), fixture.database->FindTemplate(*Guid::Parse(GuidText(3))));

    // Saved, then read into a new database: the same values, and the same text once more.
    const std::string saved = SaveAssetText(*kinds, *fixture.types);
    // A second fixture has its own registry and database, so whatever it holds can only have come
    // from the saved text and the three supporting documents.
    DatabaseFixture reloaded;
    ASSERT_EQ(reloaded.Load({{"ammo.json", kAmmo}, {"other.json", kOtherAmmo}, {"flag.json", kMarkerTemplate},
                             {"kinds.json", saved}}),
              std::vector<std::string>{});
    const auto* again = reloaded.database->Find<Kinds>("kinds.json");
    ASSERT_NE(again, nullptr);
    // Comparing the texts covers every saved field at once, including those with no check of their
    // own below.
    EXPECT_EQ(SaveAssetText(*again, *reloaded.types), saved);
    // Exact equality is right here, unlike the tolerance above: the rotation is already a
    // quaternion, and saving and reading must bring back the same floats.
    EXPECT_EQ(again->turn, kinds->turn);
    EXPECT_EQ(again->stats, kinds->stats);
    // The reference has to reach the instance in the new database; the pointer from the first
    // fixture would belong to another object.
    EXPECT_EQ(again->ammoList[0].Get(), reloaded.database->FindAsset("other.json"));
    // 0.1f widened to double and printed in full would read 0.10000000149011612, which this search
    // would not match. The short form still reads back to the same float, as the stats comparison
    // shows.
    EXPECT_NE(saved.find(R"("Damage": 0.1)"), std::string::npos) << "floats are saved in their shortest form:\n" << saved;
    EXPECT_NE(saved.find(R"("mode": "Dynamic")"), std::string::npos) << saved;
}

TEST(FieldKinds, MissingFieldsKeepTheirDefaults) {
    DatabaseFixture fixture;
    // Leaving out references, lists and even the bounded speed is no error, since nothing directly
    // in Kinds is marked as required. The values expected below are the member initialisers.
    ASSERT_EQ(fixture.Load({{"kinds.json", KindsDocument(R"({"count": 4})")}}), std::vector<std::string>{});
    const auto* kinds = fixture.database->Find<Kinds>("kinds.json");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->count, 4);
    EXPECT_EQ(kinds->mode, Mode::Fixed);
    EXPECT_EQ(kinds->turn, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(kinds->ammo);
    EXPECT_FALSE(kinds->prefab);
}

struct BadValue {
    std::string fields;
    std::string error;
    // GoogleTest finds this overload through the argument's type and uses it to print the
    // parameter, so a failing case shows its JSON fields.
    friend void PrintTo(const BadValue& bad, std::ostream* out) { *out << bad.fields; }
};

class FieldKindErrors : public ::testing::TestWithParam<BadValue> {};

TEST_P(FieldKindErrors, NameTheFileTheJsonPathAndWhatWasExpected) {
    // The three templates and assets beside kinds.json give the wrong-type cases something real to
    // hit. They must load without errors, because the result has to be exactly one line. The Crate
    // has no contents, which its type only warns of, and warnings do not appear among these lines.
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({{"ammo.json", kAmmo}, {"crate.json", R"({"guid": ")" + GuidText(4) + R"(", "type": "Crate"})"},
                            {"flag.json", kMarkerTemplate},
                            {"plain.json", R"({"guid": ")" + GuidText(5) + R"(", "type": "Template", "name": "Plain"})"},
                            {"kinds.json", KindsDocument(GetParam().fields)}}),
              std::vector<std::string>{GetParam().error});
    // One bad field refuses the whole document, so the lookup finds nothing instead of a
    // half-filled asset.
    EXPECT_EQ(fixture.database->FindAsset("kinds.json"), nullptr) << "a refused document leaves no asset";
}

// Each row pairs the fields object with the one line it must produce. The path leads to the
// innermost bad value: in [1, "2", 3] it ends in /1, and for a missing Damage it names the absent
// key. Limits are crossed by type: 1e39 is beyond the largest float, about 3.4e38, and 3000000000
// is above 2147483647. The key "01" is refused although it reads as a number, and the GUID ending
// in A fails only for its upper-case letter. No document carries GuidText(99).
INSTANTIATE_TEST_SUITE_P(
    Table, FieldKindErrors,
    ::testing::Values(
        BadValue{R"({"speed": "fast"})", R"(kinds.json: /fields/speed: expected a number, got "fast")"},
        BadValue{R"({"speed": 1e39})", "kinds.json: /fields/speed: expected a number within the range of a float, got 1e+39"},
        BadValue{R"({"speed": -1})", "kinds.json: /fields/speed: expected a value of at least 0, got -1"},
        BadValue{R"({"count": 2.5})", "kinds.json: /fields/count: expected a whole number, got 2.5"},
        BadValue{R"({"count": 3000000000})",
                 "kinds.json: /fields/count: expected a whole number from -2147483648 to 2147483647, got 3000000000"},
        BadValue{R"({"flag": 1})", "kinds.json: /fields/flag: expected true or false, got 1"},
        BadValue{R"({"label": null})", "kinds.json: /fields/label: expected a text string, got null"},
        BadValue{R"({"mode": "Fast"})", R"(kinds.json: /fields/mode: expected one of "Fixed", "Dynamic", got "Fast")"},
        BadValue{R"({"offset": [1, 2]})", "kinds.json: /fields/offset: expected a list of 3 numbers [x, y, z], got a list of 2"},
        BadValue{R"({"offset": [1, "2", 3]})", R"(kinds.json: /fields/offset/1: expected a number, got "2")"},
        BadValue{R"({"turn": {"x": 0, "y": 0, "z": 0, "w": 0}})", "kinds.json: /fields/turn: expected a rotation, got a quaternion of length 0"},
        BadValue{R"({"tint": [0, 0, 300, 0]})", "kinds.json: /fields/tint/2: expected a whole number from 0 to 255, got 300"},
        BadValue{R"({"modes": "Fixed"})", R"(kinds.json: /fields/modes: expected a list, got "Fixed")"},
        BadValue{R"({"statsPerLevel": {"01": {"Damage": 1}}})",
                 R"(kinds.json: /fields/statsPerLevel/01: expected a whole-number key such as "0", got "01")"},
        BadValue{R"({"statsPerLevel": {"1": {}}})", "kinds.json: /fields/statsPerLevel/1/Damage: this field is required and missing"},
        BadValue{R"({"stats": {"PriceData": {"GoldCoinPrice": -5}, "Damage": 1}})",
                 "kinds.json: /fields/stats/PriceData/GoldCoinPrice: expected a value of at least 0, got -5"},
        BadValue{R"({"sped": 2})", R"(kinds.json: /fields/sped: Kinds has no field "sped")"},
        BadValue{R"({"ammo": "ammo.json"})",
                 R"(kinds.json: /fields/ammo: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "ammo.json")"},
        BadValue{R"({"ammo": "00000000-0000-0000-0000-00000000000A"})",
                 R"(kinds.json: /fields/ammo: expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got "00000000-0000-0000-0000-00000000000A")"},
        BadValue{R"({"ammo": ")" + GuidText(99) + R"("})", "kinds.json: /fields/ammo: no asset has the GUID " + GuidText(99)},
        BadValue{R"({"ammoList": [")" + GuidText(4) + R"("]})",
                 "kinds.json: /fields/ammoList/0: expected an Ammo asset, but " + GuidText(4) + " is a Crate asset (crate.json)"},
        BadValue{R"({"ammo": ")" + GuidText(3) + R"("})",
                 "kinds.json: /fields/ammo: expected an Ammo asset, but " + GuidText(3) + " is a template (flag.json)"},
        BadValue{R"({"prefab": "missing.json"})", R"(kinds.json: /fields/prefab: no template at "missing.json")"},
        BadValue{R"({"prefab": "flag"})",
                 R"(kinds.json: /fields/prefab: expected a template GUID, a path ending in ".json", or null, got "flag")"},
        BadValue{R"({"prefab": ")" + GuidText(1) + R"("})",
                 "kinds.json: /fields/prefab: expected a template, but " + GuidText(1) + " is an Ammo asset (ammo.json)"},
        BadValue{R"({"markerPrefab": "plain.json"})",
                 "kinds.json: /fields/markerPrefab: the template plain.json (plain.json) has no Marker on its root object"}));

// Reading goes on after a bad value, so one load reports them all. The order is that of the text,
// not of the declarations: Kinds declares mode before counts, yet the mode error comes last here.
// In counts the valid 1 at index 0 is passed over, and indexes 1 and 2 each get a line.
TEST(FieldKinds, EveryErrorOfADocumentIsListedInDocumentOrder) {
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({{"kinds.json", KindsDocument(R"({"speed": "fast", "counts": [1, true, 3.5], "mode": 0})")}}),
              (std::vector<std::string>{
                  R"(kinds.json: /fields/speed: expected a number, got "fast")",
                  "kinds.json: /fields/counts/1: expected a whole number, got true",
                  "kinds.json: /fields/counts/2: expected a whole number, got 3.5",
                  R"(kinds.json: /fields/mode: expected one of "Fixed", "Dynamic", got 0)",
              }));
}

// Each text fails for its own reason, and the lines come in the order the documents were added.
// The cut text ends just after its second newline, so the parser reports the start of a third
// line. The deep one has balanced brackets and is refused for its nesting alone, 100000 levels
// against a limit of 64. The repeated key gets a JSON path; the others concern the document as a
// whole and have none.
TEST(FieldKinds, TextThatIsNotOneJsonObjectIsRefusedWithItsPlace) {
    DatabaseFixture fixture;
    EXPECT_EQ(fixture.Load({
                  {"cut.json", "{\"guid\": \"" + GuidText(1) + "\",\n \"type\": \"Ammo\",\n"},
                  {"twice.json", R"({"guid": ")" + GuidText(2) + R"(", "type": "Ammo", "fields": {"count": 1, "count": 2}})"},
                  {"list.json", "[1, 2]"},
                  {"deep.json", R"({"guid": ")" + GuidText(3) + R"(", "type": "Ammo", "fields": {"count": )" +
                                    std::string(100000, '[') + std::string(100000, ']') + "}}"},
              }),
              (std::vector<std::string>{
                  "cut.json: invalid JSON: parse error at line 3, column 1: syntax error while parsing object key - "
                  "unexpected end of input; expected string literal",
                  "twice.json: /fields/count: this key is given more than once in the same object",
                  "list.json: expected a JSON object at the top of the document, got a list",
                  "deep.json: it nests arrays and objects more than 64 deep",
              }));
    // Refused texts are not counted as documents, so four failed additions leave the database
    // empty.
    EXPECT_EQ(fixture.database->DocumentCount(), 0u);
}

} // namespace
} // namespace SerializationTest
