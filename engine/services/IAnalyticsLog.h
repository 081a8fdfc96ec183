#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Services {

/// One named, typed value attached to an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// An event as the analytics log received it.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// The analytics event log's predefined event and parameter names.
struct AnalyticsNames {
    static constexpr std::string_view kEventLevelStart = "level_start";
    static constexpr std::string_view kEventLevelEnd = "level_end";
    static constexpr std::string_view kEventLevelUp = "level_up";
    static constexpr std::string_view kParameterLevel = "level";
    static constexpr std::string_view kParameterCurrency = "currency";
};

/// The analytics event log: named events, with or without parameters (kept in the order given).
class IAnalyticsLog {
public:
    virtual ~IAnalyticsLog() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Engine::Services
