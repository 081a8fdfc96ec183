#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Services {

/// Which of the attribution service's back ends receives the reports.
enum class AttributionEnvironment { Sandbox, Production };

/// How much the attribution service writes to its own console.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

/// What the attribution service starts with. The token is a secret of the publisher's account:
/// no implementation writes it to a log.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;

    bool operator==(const AttributionConfig&) const = default;
};

/// One paid ad impression, as the attribution service records revenue.
struct AdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;

    bool operator==(const AdRevenue&) const = default;
};

/// The install-attribution service: started once, then told about ad revenue.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

/// The enumerator's own name ("Sandbox", "Verbose", ...), as settings documents write it.
std::string_view ToString(AttributionEnvironment environment);
std::string_view ToString(AttributionLogLevel level);
/// The enumerator named `name` exactly, or nothing.
std::optional<AttributionEnvironment> ParseAttributionEnvironment(std::string_view name);
std::optional<AttributionLogLevel> ParseAttributionLogLevel(std::string_view name);

} // namespace Engine::Services
