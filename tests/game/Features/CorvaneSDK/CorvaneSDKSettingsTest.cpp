/*
 * Reads the publisher settings from JSON text and from files, and checks both the values and the
 * log. A faulty document is refused as a whole: each problem is logged with file and field, one
 * closing line follows, and the caller still gets a settings object with its defaults. The log
 * must never quote a value, because the values include tokens. The shared text pieces below are
 * joined into complete or deliberately broken documents.
 */
#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;
using Engine::Services::AttributionEnvironment;
using Engine::Services::AttributionLogLevel;
using Game::CorvaneSDK::CorvaneSDKSettings;
using Strings = std::vector<std::string>;

// Ends after a comma with the object still open, so a test can append its own fields, broken ones
// included. Its length counts in the expected column of the syntax error: 79 characters here and
// 37 after it put the end of the text at column 117.
const std::string kHeader = R"({"guid": "00000000-0000-0000-0000-00000000abcd", "type": "CorvaneSDKSettings", )";

// The first closing brace ends the fields, the second the document opened by kHeader.
std::string Document(const std::string& fields) { return kHeader + "\"fields\": {" + fields + "}}"; }

// Five of the six ad units. The iOS rewarded one is left out so that a test can either add it or
// have it reported missing.
const std::string kAdUnits = R"("_androidBannerAdUnitId":"ab","_iosBannerAdUnitId":"ib",
    "_androidInterstitialAdUnitId":"ai","_iosInterstitialAdUnitId":"ii","_androidRewardedAdUnitId":"ar")";

TEST(CorvaneSDKSettings, ADocumentKeyedByTheFacadesFieldNamesFillsEverySetting) {
    Engine::LogCapture log;
    const auto settings = CorvaneSDKSettings::Read(
        Document(R"("_androidToken":"at","_iosToken":"it","_adjustEnvrionment":"Production",
                    "_adjustLogLevel":"Suppress",)" + kAdUnits + R"(,"_iosRewardedAdUnitId":"ir")"),
        "s.json");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(
        (Strings{settings->androidToken, settings->iosToken, settings->androidBannerAdUnitId,
                 settings->iosBannerAdUnitId, settings->androidInterstitialAdUnitId, settings->iosInterstitialAdUnitId,
                 settings->androidRewardedAdUnitId, settings->iosRewardedAdUnitId}),
        (Strings{"at", "it", "ab", "ib", "ai", "ii", "ar", "ir"}));
    // Neither Production nor Suppress is a default, so these two checks prove that the values were
    // read.
    EXPECT_EQ(settings->adjustEnvironment, AttributionEnvironment::Production);
    EXPECT_EQ(settings->adjustLogLevel, AttributionLogLevel::Suppress);
}

TEST(CorvaneSDKSettings, EachProblemNamesTheFileAndFieldNeverShowsAValueAndLeavesTheDefaults) {
    struct Case {
        const char* name;
        std::string text;
        Strings errors;
    };
    // Logged last and once per document, however many problems came before it.
    const std::string refused = "s.json: refused; the publisher services start with empty tokens and ad-unit identifiers.";
    // The first row shows that reading goes on after a problem: five are listed before the
    // refusal. Keys must match letter for letter, so _adjustEnvironment counts as unknown beside
    // the accepted _adjustEnvrionment. The row with 100000 brackets must end in an ordinary error
    // rather than exhaust the stack.
    const Case cases[] = {
        {"wrong kinds, a misspelt key and a missing setting",
         Document(R"("_androidToken":"secret-1","_iosToken":12345678,"_adjustEnvrionment":"secret-3",
                     "_adjustLogLevel":3,)" + kAdUnits + R"(,"_adjustEnvironment":"Sandbox")"),
         {"s.json: /fields/_iosToken: expected a text string",
          "s.json: /fields/_adjustEnvrionment: expected one of \"Sandbox\", \"Production\"",
          "s.json: /fields/_adjustLogLevel: expected one of \"Verbose\", \"Debug\", \"Info\", \"Warn\", \"Error\", "
          "\"Assert\", \"Suppress\"",
          "s.json: /fields/_adjustEnvironment: CorvaneSDKSettings has no field \"_adjustEnvironment\"",
          "s.json: /fields/_iosRewardedAdUnitId: this field is required and missing", refused}},
        {"a syntax error inside a token", kHeader + R"("fields": {"_androidToken": "secret-1)",
         {"s.json: invalid JSON: parse error at line 1, column 117: syntax error while parsing value - invalid "
          "string: missing closing quote",
          refused}},
        {"nested too deep", kHeader + R"("fields": {"_androidToken": )" + std::string(100000, '[') + "}}",
         {"s.json: it nests arrays and objects more than 64 deep", refused}},
        {"not a document", R"({"_androidToken": "secret-1"})",
         {"s.json: /type: missing; name the document's type: a data asset type, \"Template\" or \"Scene\"",
          "s.json: /guid: missing; every data asset and template needs a GUID", refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const auto settings = CorvaneSDKSettings::Read(c.text, "s.json");
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors);
        // Looks at lines of every level, not just errors. The bad values contain this word, so
        // quoting one would be caught.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
        // Equal counts mean that nothing was logged at another level.
        EXPECT_EQ(log.Lines().size(), c.errors.size());
        // In the first row this token is well formed, yet it is dropped too: no part of a refused
        // document is kept.
        EXPECT_EQ(settings->androidToken, "");
        EXPECT_EQ(settings->adjustEnvironment, AttributionEnvironment::Sandbox);
        EXPECT_EQ(settings->adjustLogLevel, AttributionLogLevel::Info);
    }

    Engine::LogCapture log;
    // Even for a file that cannot be read, Load returns an object that can be used.
    EXPECT_EQ(CorvaneSDKSettings::Load("/no/such/settings.json")->androidToken, "");
    const Strings errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Just the beginning is compared, which leaves the wording of the reason open.
    EXPECT_TRUE(errors[0].starts_with("/no/such/settings.json: cannot be read: ")) << errors[0];
}

TEST(CorvaneSDKSettings, TheShippedDocumentIsCompleteAndHoldsPlaceholderTokens) {
    Engine::LogCapture log;
    const auto settings =
        CorvaneSDKSettings::Load(std::filesystem::path(LANE_ASSETS_DIR) / CorvaneSDKSettings::kAssetPath);
    // An empty log also proves completeness, because a missing field would be logged as an error.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(settings->androidRewardedAdUnitId.empty());
    EXPECT_FALSE(settings->iosRewardedAdUnitId.empty());
    EXPECT_TRUE(settings->androidToken.starts_with("desktop-")) << "a real token is put in at release only";
    EXPECT_TRUE(settings->iosToken.starts_with("desktop-"));
}

} // namespace
