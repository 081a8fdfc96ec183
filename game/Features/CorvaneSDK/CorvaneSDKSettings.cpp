#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <array>
#include <set>

#include <nlohmann/json.hpp>

namespace Game::CorvaneSDK {
namespace {

using Engine::Log;
using Engine::Services::AttributionEnvironment;
using Engine::Services::AttributionLogLevel;

struct TextKey {
    std::string_view key;
    std::string CorvaneSDKSettings::*field;
};

constexpr std::array kTextKeys{
    TextKey{"_androidToken", &CorvaneSDKSettings::androidToken},
    TextKey{"_iosToken", &CorvaneSDKSettings::iosToken},
    TextKey{"_androidBannerAdUnitId", &CorvaneSDKSettings::androidBannerAdUnitId},
    TextKey{"_iosBannerAdUnitId", &CorvaneSDKSettings::iosBannerAdUnitId},
    TextKey{"_androidInterstitialAdUnitId", &CorvaneSDKSettings::androidInterstitialAdUnitId},
    TextKey{"_iosInterstitialAdUnitId", &CorvaneSDKSettings::iosInterstitialAdUnitId},
    TextKey{"_androidRewardedAdUnitId", &CorvaneSDKSettings::androidRewardedAdUnitId},
    TextKey{"_iosRewardedAdUnitId", &CorvaneSDKSettings::iosRewardedAdUnitId},
};
constexpr std::string_view kEnvironmentKey = "_adjustEnvrionment";
constexpr std::string_view kLogLevelKey = "_adjustLogLevel";

/// Reads one enumeration key; `names` lists the accepted names for the message.
template <class Enum, class Parse>
void ReadEnum(const nlohmann::json& document, std::string_view key, Enum& field, Parse parse, std::string_view names,
              const std::string& source) {
    const auto found = document.find(key);
    const std::string where = source + ": /" + std::string(key) + ": ";
    if (found == document.end()) {
        Log::Warning(where + "missing; it stays " + std::string(Engine::Services::ToString(field)) + ".");
        return;
    }
    const auto value = found->is_string() ? parse(found->template get<std::string>()) : std::nullopt;
    if (!value) {
        Log::Error(where + "expected one of " + std::string(names) + ", got " + found->dump() + "; it stays " +
                   std::string(Engine::Services::ToString(field)) + ".");
        return;
    }
    field = *value;
}

} // namespace

CorvaneSDKSettings CorvaneSDKSettings::Load(const std::filesystem::path& file) {
    const Engine::IO::IoValue<std::string> text = Engine::IO::Files::ReadText(file);
    if (!text.Ok()) {
        Log::Error("Failed to read file at " + file.string() + ". Exception: " + text.result.Message() +
                   ". The publisher services start with empty tokens and ad-unit identifiers.");
        return {};
    }
    return Parse(text.value, file.string());
}

CorvaneSDKSettings CorvaneSDKSettings::Parse(std::string_view text, const std::string& source) {
    CorvaneSDKSettings settings;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error(source + ": not valid JSON (" + error.what() +
                   "). The publisher services start with empty tokens and ad-unit identifiers.");
        return settings;
    }
    if (!document.is_object()) {
        Log::Error(source + ": expected a JSON object of settings. The publisher services start with empty tokens "
                            "and ad-unit identifiers.");
        return settings;
    }

    std::set<std::string, std::less<>> known{std::string(kEnvironmentKey), std::string(kLogLevelKey)};
    for (const TextKey& entry : kTextKeys) {
        known.emplace(entry.key);
        const auto found = document.find(entry.key);
        const std::string where = source + ": /" + std::string(entry.key) + ": ";
        // Values are never echoed: a token is a secret of the publisher's account.
        if (found == document.end())
            Log::Warning(where + "missing; it stays empty.");
        else if (!found->is_string())
            Log::Error(where + "expected text; it stays empty.");
        else
            settings.*entry.field = found->get<std::string>();
    }
    ReadEnum(document, kEnvironmentKey, settings.adjustEnvironment, Engine::Services::ParseAttributionEnvironment,
             "\"Sandbox\", \"Production\"", source);
    ReadEnum(document, kLogLevelKey, settings.adjustLogLevel, Engine::Services::ParseAttributionLogLevel,
             "\"Verbose\", \"Debug\", \"Info\", \"Warn\", \"Error\", \"Assert\", \"Suppress\"", source);
    for (const auto& [key, value] : document.items())
        if (!known.contains(key))
            Log::Warning(source + ": /" + key + ": not a setting of the publisher services; ignored.");
    return settings;
}

} // namespace Game::CorvaneSDK
