// Sprite documents name an SVG file beside them; a missing or broken file refuses the document
// with its file and field.
#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"
#include "tests/support/GuidText.h"
#include "tests/support/TemporaryDataFolder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The fields are put in as they are, so they must already be a JSON object. Each document in the
// test passes a number of its own, which gives it its own guid.
std::string SpriteDocument(int guid, const std::string& fields) {
    return R"({"guid": ")" + TestSupport::GuidText(guid) + R"(", "type": "Sprite", "fields": )" + fields + "}";
}

// Five documents are loaded together: two good ones and three that each fail in a different way.
// This also shows that a refused document does not keep the others from loading.
TEST(SpriteDocumentTest, ASpriteReadsItsSvgBesideItAndRefusesAMissingOrBrokenOne) {
    IO::Testing::TemporaryDataFolder folder;
    folder.Write("ui/Coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48"><circle cx="32" cy="24" r="20"/></svg>)");
    folder.Write("ui/Coin.json", SpriteDocument(1, R"({"file": "Coin.svg"})"));
    folder.Write("ui/Panel.svg", R"(<svg width="100" height="80"><rect width="100" height="80"/></svg>)");
    folder.Write("ui/Panel.json", SpriteDocument(2, R"({"file": "Panel.svg", "border": [20, 20, 20, 20]})"));
    folder.Write("ui/Gone.json", SpriteDocument(3, R"({"file": "Gone.svg"})"));
    folder.Write("ui/Text.txt", "not a picture");
    folder.Write("ui/NotSvg.json", SpriteDocument(4, R"({"file": "Text.txt"})"));
    // The left and right borders take 60 + 60 = 120 of a picture 100 wide. Either one alone would
    // fit.
    folder.Write("ui/Wide.json", SpriteDocument(5, R"({"file": "Panel.svg", "border": [60, 0, 60, 0]})"));

    Serialization::TypeRegistry types;
    // The sprite type has to be registered before the folder is loaded, or the documents would
    // name a type the database does not know.
    UI::RegisterUITypes(types);
    Serialization::AssetDatabase database(types);
    std::vector<std::string> lines;
    for (const auto& error : database.LoadFolder(folder.Path())) lines.push_back(error.Line());
    // Written with forward slashes, as the paths in the messages are.
    const std::string ui = (folder.Path() / "ui").generic_string();
    // The whole list is compared, so it also proves that Coin and Panel raised no error.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         ui + "/Gone.json: /fields/file: the SVG file " + ui + "/Gone.svg cannot be read: " +
                             "No such file or directory",
                         ui + "/NotSvg.json: /fields/file: the file " + ui +
                             "/Text.txt is not an SVG picture with a width and height (or a viewBox)",
                         ui + "/Wide.json: /fields: the border is wider or taller than the picture",
                     }));

    const auto* coin = database.Find<UI::Sprite>("ui/Coin.json");
    // A null here ends the test before the pointer is used below.
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->NaturalSize(), glm::vec2(64, 48)) << "from the viewBox";
    const auto* panel = database.Find<UI::Sprite>("ui/Panel.json");
    ASSERT_NE(panel, nullptr);
    // Read from the width and height attributes, since this SVG has no viewBox. Its borders of 20
    // take 40 of the 80 in height, so they fit.
    EXPECT_EQ(panel->NaturalSize(), glm::vec2(100, 80));
    EXPECT_TRUE(panel->HasBorder());
}

} // namespace
