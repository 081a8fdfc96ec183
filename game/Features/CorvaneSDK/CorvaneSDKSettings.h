#pragma once
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/services/IAttribution.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Game::CorvaneSDK {

/// The publisher services' scene values: the attribution tokens, environment and log level, and
/// the ad-unit identifiers per platform. They live in a settings document keyed by the facade's
/// field names ("_androidToken", "_adjustEnvrionment", ...), never in the code; the shipped one
/// holds placeholders, the real tokens are put in at release.
class CorvaneSDKSettings final : public Engine::Serialization::DataAsset {
public:
    /// The name its documents give as their "type".
    static constexpr std::string_view kTypeName = "CorvaneSDKSettings";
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

    /// Every setting is required, so that a forgotten one fails the asset check rather than
    /// reaching a service empty.
    static void Describe(Engine::Serialization::TypeBuilder<CorvaneSDKSettings>& type) {
        type.Field("_androidToken", &CorvaneSDKSettings::androidToken).Required();
        type.Field("_iosToken", &CorvaneSDKSettings::iosToken).Required();
        type.Field("_adjustEnvrionment", &CorvaneSDKSettings::adjustEnvironment).Required();
        type.Field("_adjustLogLevel", &CorvaneSDKSettings::adjustLogLevel).Required();
        type.Field("_androidBannerAdUnitId", &CorvaneSDKSettings::androidBannerAdUnitId).Required();
        type.Field("_iosBannerAdUnitId", &CorvaneSDKSettings::iosBannerAdUnitId).Required();
        type.Field("_androidInterstitialAdUnitId", &CorvaneSDKSettings::androidInterstitialAdUnitId).Required();
        type.Field("_iosInterstitialAdUnitId", &CorvaneSDKSettings::iosInterstitialAdUnitId).Required();
        type.Field("_androidRewardedAdUnitId", &CorvaneSDKSettings::androidRewardedAdUnitId).Required();
        type.Field("_iosRewardedAdUnitId", &CorvaneSDKSettings::iosRewardedAdUnitId).Required();
    }

    /// Reads the document at `file`. A document that cannot be read or does not fit is logged, one
    /// error per line naming the file and field but never a value written in it (a token is a
    /// secret of the publisher's account), and every setting keeps its default (empty, Sandbox, Info).
    static std::shared_ptr<const CorvaneSDKSettings> Load(const std::filesystem::path& file);
    /// The same for a document's text; `source` names it in the messages.
    static std::shared_ptr<const CorvaneSDKSettings> Read(std::string_view text, const std::string& source);
};

} // namespace Game::CorvaneSDK
