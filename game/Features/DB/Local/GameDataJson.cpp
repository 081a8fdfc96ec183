/*
 * Converts the player record to compact JSON and back. Read turns away empty, too deeply nested,
 * unparsable and non-object texts in that order, then passes the known keys through one
 * FieldReader. The reader remembers the first damage it meets, which turns its later calls into
 * no-ops, so Read needs to check for it just once at the end. A text that is not empty gives
 * either a record or a reason, and an empty one gives neither.
 */
#include "game/Features/DB/Local/GameDataJson.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonInt32.h"
#include "engine/io/JsonNesting.h"

namespace Game::DB {
namespace {

/// Copies the known keys of a parsed object into a record, stopping at the first value of the
/// wrong type.
class FieldReader {
public:
    explicit FieldReader(const nlohmann::json& document) : _document(document) {}

    void Int(const char* key, std::int32_t& field) {
        const nlohmann::json* value = Find(key);
        if (!value) return;
        if (const auto number = Engine::IO::JsonInt32(*value)) field = *number;
        else Damage(key, "is not a 32-bit integer");
    }

    void Bool(const char* key, bool& field) {
        const nlohmann::json* value = Find(key);
        if (!value) return;
        if (value->is_boolean()) field = value->get<bool>();
        else Damage(key, "is not true or false");
    }

    // A wrong type is damage, but an unknown number is not: 1 loads as Double, 3 or -1 becomes
    // None with a warning, and the string "1" makes the whole record damaged.
    void Multiplier(const char* key, CoinMultiplierType& field) {
        const nlohmann::json* value = Find(key);
        if (!value) return;
        if (!value->is_number_integer()) return Damage(key, "is not an integer");
        const auto number = Engine::IO::JsonInt32(*value);
        if (number && *number >= static_cast<std::int32_t>(CoinMultiplierType::None) &&
            *number <= static_cast<std::int32_t>(CoinMultiplierType::Triple)) {
            field = static_cast<CoinMultiplierType>(*number);
            return;
        }
        field = CoinMultiplierType::None;
        _warning = "Game data: " + std::string(key) + " " + value->dump() + " is not a known multiplier; it loads as None.";
    }

    const std::string& DamageFound() const { return _damage; }
    const std::string& Warning() const { return _warning; }

private:
    // Answers null once damage is set, so the first problem found is the one reported and no later
    // field is touched.
    const nlohmann::json* Find(const char* key) const {
        if (!_damage.empty()) return nullptr;
        const auto found = _document.find(key);
        return found == _document.end() ? nullptr : &*found;
    }

    void Damage(const char* key, const char* problem) { _damage = "\"" + std::string(key) + "\" " + problem; }

    // Held by reference, so the parsed document must outlive the reader.
    const nlohmann::json& _document;
    std::string _damage;
    std::string _warning;
};

} // namespace

std::string GameDataJson::Write(const GameData& data) {
    // ordered_json keeps keys in the order they are inserted; the plain json type would sort them
    // by name.
    nlohmann::ordered_json document;
    document["CurrentTimeline"] = data.CurrentTimeline;
    document["CurrentLevel"] = data.CurrentLevel;
    document["Gems"] = data.Gems;
    document["GoldCoins"] = data.GoldCoins;
    document["SilverCoins"] = data.SilverCoins;
    document["CoinMultiplierType"] = static_cast<std::int32_t>(data.CoinMultiplierType);
    document["TutorialPlayed"] = data.TutorialPlayed;
    document["EvolveTutorialPlayed"] = data.EvolveTutorialPlayed;
    document["FreeSkip"] = data.FreeSkip;
    return document.dump();
}

GameDataReadResult GameDataJson::Read(std::string_view text) {
    // Neither a record nor damage: LocalDB takes this as a new player and moves no file aside.
    if (text.empty()) return {};
    if (Engine::IO::NestsTooDeep(text)) return {std::nullopt, Engine::IO::TooDeepReason()};
    // The last argument turns parse exceptions off; a syntax error gives a discarded value
    // instead, which the next line tests.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return {std::nullopt, "it is not valid JSON"};
    if (!document.is_object()) return {std::nullopt, "it is not a JSON object"};

    GameData data;
    FieldReader reader(document);
    reader.Int("CurrentTimeline", data.CurrentTimeline);
    reader.Int("CurrentLevel", data.CurrentLevel);
    reader.Int("Gems", data.Gems);
    reader.Int("GoldCoins", data.GoldCoins);
    reader.Int("SilverCoins", data.SilverCoins);
    reader.Multiplier("CoinMultiplierType", data.CoinMultiplierType);
    reader.Bool("TutorialPlayed", data.TutorialPlayed);
    reader.Bool("EvolveTutorialPlayed", data.EvolveTutorialPlayed);
    reader.Bool("FreeSkip", data.FreeSkip);
    if (!reader.DamageFound().empty()) return {std::nullopt, reader.DamageFound()};
    // Only a record that is otherwise whole is worth a warning about its multiplier.
    if (!reader.Warning().empty()) Engine::Log::Warning(reader.Warning());
    return {data, {}};
}

} // namespace Game::DB
