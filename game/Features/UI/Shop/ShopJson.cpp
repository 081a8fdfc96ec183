/*
 * Provides the checked steps from which ReadProducts builds a list of records: parse the text,
 * find the list, find each item's "Product", read its fields. A false or empty answer means an
 * error was added, while a missing key is a success that leaves a null pointer or an untouched
 * field. The pointers handed out lead into the parsed root, so that root has to outlive them.
 */
#include "game/Features/UI/Shop/ShopJson.h"

#include <cmath>
#include <limits>

namespace Game::Shop::ShopJson {

using Engine::Serialization::Json;
using Engine::Serialization::LoadErrors;

namespace {

// Every error made here carries kSource and a slash-separated path, such as
// "/Gems/0/Product/Amount" for the first coin pack's amount.
void Refuse(const std::string& path, std::string message, LoadErrors& errors) {
    errors.push_back({std::string(kSource), path, std::move(message)});
}

// The value of `key` in `object`, or null when the object has none.
const Json* Member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

bool ReadField(const Json& object, std::string_view key, std::int32_t& field, const std::string& path,
               LoadErrors& errors) {
    const Json* value = Member(object, key);
    // Only an absent key is skipped; a key holding an explicit null goes on and is refused as a
    // value of another kind.
    if (!value) return true;
    if (value->is_number()) {
        const double number = value->get<double>();
        // Judged by value and not by spelling: 3.0 is read as 3, while 2.5 and 2147483648 are
        // refused. A double holds every 32-bit integer exactly, so the bounds compare without
        // rounding, and they must be tested before the cast, which is undefined out of range.
        if (std::trunc(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            field = static_cast<std::int32_t>(number);
            return true;
        }
    }
    Refuse(path + "/" + std::string(key), "expected a whole number of 32 bits, got " +
                                              Engine::Serialization::DescribeValue(*value), errors);
    return false;
}

bool ReadField(const Json& object, std::string_view key, double& field, const std::string& path, LoadErrors& errors) {
    const Json* value = Member(object, key);
    if (!value) return true;
    // Whole numbers pass too, so a price written as 5 reads as 5.0.
    if (value->is_number()) {
        field = value->get<double>();
        return true;
    }
    Refuse(path + "/" + std::string(key), "expected a number, got " + Engine::Serialization::DescribeValue(*value),
           errors);
    return false;
}

bool ReadField(const Json& object, std::string_view key, std::string& field, const std::string& path,
               LoadErrors& errors) {
    const Json* value = Member(object, key);
    if (!value) return true;
    // Numbers are not converted: 5 is refused where "5" is expected.
    if (value->is_string()) {
        field = value->get<std::string>();
        return true;
    }
    Refuse(path + "/" + std::string(key), "expected a text, got " + Engine::Serialization::DescribeValue(*value),
           errors);
    return false;
}

std::optional<Json> ParseObject(std::string_view json, LoadErrors& errors) {
    std::optional<Json> root = Engine::Serialization::ParseJsonText(json, std::string(kSource), errors);
    if (root && !root->is_object()) {
        // The empty path stands for the root of the text.
        Refuse("", "expected a JSON object, got " + Engine::Serialization::DescribeValue(*root), errors);
        return std::nullopt;
    }
    return root;
}

bool FindList(const Json& root, std::string_view key, const Json*& list, LoadErrors& errors) {
    list = Member(root, key);
    // True with a null `list` means the key is missing, so the caller has to test the pointer as
    // well as the answer.
    if (!list || list->is_array()) return true;
    Refuse("/" + std::string(key), "expected a list, got " + Engine::Serialization::DescribeValue(*list), errors);
    return false;
}

bool FindProduct(const Json& item, const std::string& path, const Json*& product, LoadErrors& errors) {
    if (!item.is_object()) {
        Refuse(path, "expected an object, got " + Engine::Serialization::DescribeValue(item), errors);
        return false;
    }
    product = Member(item, "Product");
    // A missing "Product" is accepted with a null pointer; ReadProducts then adds a default
    // record, so later items keep their positions in the list.
    if (!product || product->is_object()) return true;
    Refuse(path + "/Product", "expected an object, got " + Engine::Serialization::DescribeValue(*product), errors);
    return false;
}

} // namespace Game::Shop::ShopJson
