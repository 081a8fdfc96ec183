#include "engine/services/IAttribution.h"

#include <array>
#include <utility>

namespace Engine::Services {
namespace {

constexpr std::array kEnvironments{std::pair{AttributionEnvironment::Sandbox, std::string_view("Sandbox")},
                                   std::pair{AttributionEnvironment::Production, std::string_view("Production")}};

constexpr std::array kLogLevels{std::pair{AttributionLogLevel::Verbose, std::string_view("Verbose")},
                                std::pair{AttributionLogLevel::Debug, std::string_view("Debug")},
                                std::pair{AttributionLogLevel::Info, std::string_view("Info")},
                                std::pair{AttributionLogLevel::Warn, std::string_view("Warn")},
                                std::pair{AttributionLogLevel::Error, std::string_view("Error")},
                                std::pair{AttributionLogLevel::Assert, std::string_view("Assert")},
                                std::pair{AttributionLogLevel::Suppress, std::string_view("Suppress")}};

template <class Table, class Enum>
std::string_view NameIn(const Table& table, Enum value) {
    for (const auto& [entry, name] : table)
        if (entry == value) return name;
    return "?";
}

template <class Table>
auto ValueIn(const Table& table, std::string_view name) -> std::optional<typename Table::value_type::first_type> {
    for (const auto& [entry, entryName] : table)
        if (entryName == name) return entry;
    return std::nullopt;
}

} // namespace

std::string_view ToString(AttributionEnvironment environment) { return NameIn(kEnvironments, environment); }
std::string_view ToString(AttributionLogLevel level) { return NameIn(kLogLevels, level); }
std::optional<AttributionEnvironment> ParseAttributionEnvironment(std::string_view name) {
    return ValueIn(kEnvironments, name);
}
std::optional<AttributionLogLevel> ParseAttributionLogLevel(std::string_view name) { return ValueIn(kLogLevels, name); }

} // namespace Engine::Services
