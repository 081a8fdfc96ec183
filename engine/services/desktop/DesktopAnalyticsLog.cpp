/*
 * Turns each analytics event into one JSON record; the overload without parameters goes through
 * the other, so both write the same shape.
 */
#include "engine/services/desktop/DesktopAnalyticsLog.h"

#include "engine/services/desktop/JsonLinesLog.h"

namespace Engine::Services {

void DesktopAnalyticsLog::LogEvent(std::string_view name) { LogEvent(name, {}); }

void DesktopAnalyticsLog::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    // Starts as an object so that an event without parameters writes {} rather than null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Numbers stay numbers; a repeated name keeps its last value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    line["parameters"] = std::move(values);
    _log->Write("analytics", line);
}

} // namespace Engine::Services
