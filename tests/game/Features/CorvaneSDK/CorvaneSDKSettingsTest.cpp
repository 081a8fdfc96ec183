#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Engine::LogLevel;
using Engine::Services::AttributionEnvironment;
using Engine::Services::AttributionLogLevel;
using Game::CorvaneSDK::CorvaneSDKSettings;
using Strings = std::vector<std::string>;

TEST(CorvaneSDKSettings, ADocumentKeyedByTheFacadesFieldNamesFillsEverySetting) {
    Engine::LogCapture log;
    const CorvaneSDKSettings settings = CorvaneSDKSettings::Parse(
        R"({"_androidToken":"at","_iosToken":"it","_adjustEnvrionment":"Production","_adjustLogLevel":"Suppress",
            "_androidBannerAdUnitId":"ab","_iosBannerAdUnitId":"ib","_androidInterstitialAdUnitId":"ai",
            "_iosInterstitialAdUnitId":"ii","_androidRewardedAdUnitId":"ar","_iosRewardedAdUnitId":"ir"})",
        "s.json");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(
        (Strings{settings.androidToken, settings.iosToken, settings.androidBannerAdUnitId, settings.iosBannerAdUnitId,
                 settings.androidInterstitialAdUnitId, settings.iosInterstitialAdUnitId,
                 settings.androidRewardedAdUnitId, settings.iosRewardedAdUnitId}),
        (Strings{"at", "it", "ab", "ib", "ai", "ii", "ar", "ir"}));
    EXPECT_EQ(settings.adjustEnvironment, AttributionEnvironment::Production);
    EXPECT_EQ(settings.adjustLogLevel, AttributionLogLevel::Suppress);
}

TEST(CorvaneSDKSettings, EachProblemNamesTheFileAndKeyKeepsTheDefaultAndNeverShowsAToken) {
    Engine::LogCapture log;
    const CorvaneSDKSettings settings = CorvaneSDKSettings::Parse(
        R"({"_androidToken":"secret-1","_iosToken":["secret-2"],"_adjustEnvrionment":"Staging","_adjustLogLevel":3,
            "_androidBannerAdUnitId":"ab","_iosBannerAdUnitId":"ib","_androidInterstitialAdUnitId":"ai",
            "_iosInterstitialAdUnitId":"ii","_androidRewardedAdUnitId":"ar","_adjustEnvironment":"Sandbox"})",
        "s.json");
    EXPECT_EQ(settings.androidToken, "secret-1");
    EXPECT_EQ(settings.iosToken, "");
    EXPECT_EQ(settings.iosRewardedAdUnitId, "");
    EXPECT_EQ(settings.adjustEnvironment, AttributionEnvironment::Sandbox);
    EXPECT_EQ(settings.adjustLogLevel, AttributionLogLevel::Info);
    EXPECT_EQ(
        log.Messages(LogLevel::Error),
        (Strings{"s.json: /_iosToken: expected text; it stays empty.",
                 "s.json: /_adjustEnvrionment: expected one of \"Sandbox\", \"Production\", got \"Staging\"; it stays "
                 "Sandbox.",
                 "s.json: /_adjustLogLevel: expected one of \"Verbose\", \"Debug\", \"Info\", \"Warn\", \"Error\", "
                 "\"Assert\", \"Suppress\", got 3; it stays Info."}));
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (Strings{"s.json: /_iosRewardedAdUnitId: missing; it stays empty.",
                       "s.json: /_adjustEnvironment: not a setting of the publisher services; ignored."}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
}

TEST(CorvaneSDKSettings, AMissingOrDamagedDocumentGivesEmptySettingsWithTheReason) {
    Engine::LogCapture log;
    const std::string keeps = "The publisher services start with empty tokens and ad-unit identifiers.";
    EXPECT_EQ(CorvaneSDKSettings::Parse("{\"_androidToken\":", "s.json").androidToken, "");
    EXPECT_EQ(CorvaneSDKSettings::Parse("\"text\"", "s.json").androidToken, "");
    EXPECT_EQ(CorvaneSDKSettings::Load("/no/such/settings.json").androidToken, "");
    const Strings errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].starts_with("s.json: not valid JSON (") && errors[0].ends_with(keeps)) << errors[0];
    EXPECT_EQ(errors[1], "s.json: expected a JSON object of settings. " + keeps);
    EXPECT_TRUE(errors[2].starts_with("Failed to read file at /no/such/settings.json. Exception: ") &&
                errors[2].ends_with(keeps))
        << errors[2];
}

TEST(CorvaneSDKSettings, TheShippedDocumentIsComplete) {
    Engine::LogCapture log;
    const CorvaneSDKSettings settings =
        CorvaneSDKSettings::Load(std::filesystem::path(LANE_ASSETS_DIR) / CorvaneSDKSettings::kAssetPath);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(settings.androidRewardedAdUnitId.empty());
    EXPECT_FALSE(settings.iosRewardedAdUnitId.empty());
}

} // namespace
