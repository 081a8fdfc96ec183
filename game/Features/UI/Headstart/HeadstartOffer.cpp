/*
 * Turns the remote tuning text into a list of checked offers, or into a reason why it cannot be
 * used. Parse tests nesting, syntax, the list and then each entry in turn, and stops at the first
 * failure, so one bad entry rejects the whole text. An empty list is valid and gives an empty
 * vector.
 */
#include "game/Features/UI/Headstart/HeadstartOffer.h"

#include "engine/io/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

// A whole number within the int range, or none.
std::optional<int> WholeNumber(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<std::int64_t>();
    // The value is compared at 64 bits, so 3000000000 is refused instead of being cut down by the
    // cast.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

std::optional<std::vector<HeadstartOffer>> HeadstartOffer::Parse(std::string_view text, std::string& problem) {
    if (Engine::IO::NestsTooDeep(text)) {
        problem = Engine::IO::TooDeepReason();
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "it is not JSON";
        return std::nullopt;
    }
    const auto datas = document.is_object() ? document.find("datas") : document.end();
    if (!document.is_object() || datas == document.end() || !datas->is_array()) {
        problem = "it has no \"datas\" list";
        return std::nullopt;
    }
    std::vector<HeadstartOffer> offers;
    for (const nlohmann::json& entry : *datas) {
        // Only good entries are stored, so the size equals the current index: after two good ones
        // the third is named entry 2.
        const std::string where = "entry " + std::to_string(offers.size()) + " of \"datas\"";
        if (!entry.is_object()) {
            problem = where + " is not an object";
            return std::nullopt;
        }
        const auto min = WholeNumber(entry, "min"), max = WholeNumber(entry, "max");
        const auto increment = WholeNumber(entry, "incrementOnLose");
        if (!min || !max || !increment) {
            problem = where + " needs whole numbers \"min\", \"max\" and \"incrementOnLose\"";
            return std::nullopt;
        }
        // The popup clamps amounts between min and max, which needs min <= max.
        if (*min < 0 || *min > *max || *increment < 0) {
            problem = where + " needs 0 <= min <= max and incrementOnLose >= 0";
            return std::nullopt;
        }
        offers.push_back({*min, *max, *increment});
    }
    return offers;
}
