#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <array>
#include <charconv>
#include <set>

#include <nlohmann/json.hpp>

namespace Game::CorvaneSDK::Firebase {
namespace {

using Engine::Log;

template <std::string RemoteDataContainer::*Field>
std::optional<std::string> AssignText(RemoteDataContainer& container, std::string_view text) {
    container.*Field = std::string(text);
    return std::nullopt;
}

/// Decimal digits with an optional sign, white space around them allowed, within 32 bits.
template <std::int32_t RemoteDataContainer::*Field>
std::optional<std::string> AssignInt32(RemoteDataContainer& container, std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    std::string_view digits = first == std::string_view::npos
                                  ? std::string_view()
                                  : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
    // from_chars takes a minus sign but no plus sign.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return "\"" + std::string(text) + "\" is not a 32-bit integer.";
    container.*Field = value;
    return std::nullopt;
}

constexpr std::string_view kInt32TypeName = "int32";

constexpr std::array kFields{
    RemoteDataField{"ShopItemDatas", "string", &AssignText<&RemoteDataContainer::ShopItemDatas>},
    RemoteDataField{"RewardedEnergyData", "string", &AssignText<&RemoteDataContainer::RewardedEnergyData>},
    RemoteDataField{"IAPCoinOffersPopup", "string", &AssignText<&RemoteDataContainer::IAPCoinOffersPopup>},
    RemoteDataField{"ShowReviewPrompt", kInt32TypeName, &AssignInt32<&RemoteDataContainer::ShowReviewPrompt>},
};

/// What a field holds when its authored value is missing or unusable.
std::string StartValue(const RemoteDataField& field) {
    return field.typeName == kInt32TypeName ? "starts at 0" : "starts empty";
}

} // namespace

std::span<const RemoteDataField> RemoteDataContainer::Fields() { return kFields; }

std::shared_ptr<RemoteDataContainer> RemoteDataContainer::LoadAuthored(const std::filesystem::path& file) {
    const Engine::IO::IoValue<std::string> text = Engine::IO::Files::ReadText(file);
    if (!text.Ok()) {
        Log::Error("Failed to read file at " + file.string() + ". Exception: " + text.result.Message() +
                   ". The remote values start empty.");
        return std::make_shared<RemoteDataContainer>();
    }
    return ParseAuthored(text.value, file.string());
}

std::shared_ptr<RemoteDataContainer> RemoteDataContainer::ParseAuthored(std::string_view text,
                                                                        const std::string& source) {
    auto container = std::make_shared<RemoteDataContainer>();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error(source + ": not valid JSON (" + error.what() + "). The remote values start empty.");
        return container;
    }
    if (!document.is_object()) {
        Log::Error(source + ": expected a JSON object keyed by field name. The remote values start empty.");
        return container;
    }
    std::set<std::string_view> known;
    for (const RemoteDataField& field : Fields()) {
        known.insert(field.name);
        const std::string where = source + ": /" + std::string(field.name) + ": ";
        const auto found = document.find(field.name);
        if (found == document.end()) {
            Log::Warning(where + "missing; it " + StartValue(field) + ".");
            continue;
        }
        const std::string value = found->is_string() ? found->get<std::string>() : found->dump();
        if (const auto problem = field.assign(*container, value))
            Log::Error(where + "expected " + std::string(field.typeName) + ": " + *problem + " The field " +
                       StartValue(field) + ".");
    }
    for (const auto& [key, value] : document.items())
        if (!known.contains(key)) Log::Warning(source + ": /" + key + ": not a field of RemoteDataContainer; ignored.");
    return container;
}

} // namespace Game::CorvaneSDK::Firebase
