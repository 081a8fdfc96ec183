#pragma once
#include "engine/services/IAttribution.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK {

/// The publisher services' scene values: the attribution tokens, environment and log level, and
/// the ad-unit identifiers per platform. They live in a settings document, never in the code.
struct CorvaneSDKSettings {
    /// The document's place under the assets folder.
    static constexpr std::string_view kAssetPath = "settings/CorvaneSDKSettings.json";

    std::string androidToken;
    std::string iosToken;
    Engine::Services::AttributionEnvironment adjustEnvironment = Engine::Services::AttributionEnvironment::Sandbox;
    Engine::Services::AttributionLogLevel adjustLogLevel = Engine::Services::AttributionLogLevel::Info;
    std::string androidBannerAdUnitId;
    std::string iosBannerAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string iosInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string iosRewardedAdUnitId;

    /// Reads the document at `file`: one JSON object keyed by the facade's field names
    /// ("_androidToken", "_adjustEnvrionment", ...). A missing or damaged file, a missing key or a
    /// value of the wrong kind is logged with the file and the key, and leaves that value at its
    /// default (empty, Sandbox, Info); unknown keys are reported and ignored. No value is ever logged.
    static CorvaneSDKSettings Load(const std::filesystem::path& file);
    /// The same for a document's text; `source` names it in the messages.
    static CorvaneSDKSettings Parse(std::string_view text, const std::string& source);
};

} // namespace Game::CorvaneSDK
