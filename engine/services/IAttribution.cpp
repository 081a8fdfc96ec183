/*
 * Names attribution enumerators by scanning the DescribeEnum table of their type, so these names
 * match the ones settings documents use.
 */
#include "engine/services/IAttribution.h"

namespace Engine::Services {
namespace {

template <class Enum>
std::string_view NameOf(Enum value) {
    for (const auto& entry : DescribeEnum(value))
        if (entry.value == value) return entry.name;
    // Reached by a value without a table entry.
    return "?";
}

} // namespace

std::string_view ToString(AttributionEnvironment environment) { return NameOf(environment); }
std::string_view ToString(AttributionLogLevel level) { return NameOf(level); }

} // namespace Engine::Services
