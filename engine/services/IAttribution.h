#pragma once
#include "engine/serialization/EnumName.h"

#include <array>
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

/// The enumerators' own names ("Sandbox", "Verbose", ...), as settings documents write them.
inline auto DescribeEnum(AttributionEnvironment) {
    using Engine::Serialization::EnumName;
    return std::array{EnumName{"Sandbox", AttributionEnvironment::Sandbox},
                      EnumName{"Production", AttributionEnvironment::Production}};
}
inline auto DescribeEnum(AttributionLogLevel) {
    using Engine::Serialization::EnumName;
    using Level = AttributionLogLevel;
    return std::array{EnumName{"Verbose", Level::Verbose}, EnumName{"Debug", Level::Debug},
                      EnumName{"Info", Level::Info},       EnumName{"Warn", Level::Warn},
                      EnumName{"Error", Level::Error},     EnumName{"Assert", Level::Assert},
                      EnumName{"Suppress", Level::Suppress}};
}

/// The enumerator's own name, as above.
std::string_view ToString(AttributionEnvironment environment);
std::string_view ToString(AttributionLogLevel level);

} // namespace Engine::Services
