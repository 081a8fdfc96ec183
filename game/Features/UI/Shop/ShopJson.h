#pragma once
#include "engine/serialization/Json.h"
#include "engine/serialization/LoadError.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Shop::ShopJson {

/// The remote value the shop's records come from, as the errors name it.
inline constexpr std::string_view kSource = "ShopItemDatas";

/// Reads one field of a record when `object` has its key: a missing key leaves the field as it
/// is, a value of another kind (or a whole number outside 32 bits) adds an error at `path`/key and
/// answers false.
bool ReadField(const Engine::Serialization::Json& object, std::string_view key, std::int32_t& field,
               const std::string& path, Engine::Serialization::LoadErrors& errors);
bool ReadField(const Engine::Serialization::Json& object, std::string_view key, double& field,
               const std::string& path, Engine::Serialization::LoadErrors& errors);
bool ReadField(const Engine::Serialization::Json& object, std::string_view key, std::string& field,
               const std::string& path, Engine::Serialization::LoadErrors& errors);

/// Reads one record from its "Product" object; false after adding an error.
template <class Product>
using ProductReader = std::function<bool(const Engine::Serialization::Json& product, const std::string& path,
                                         Product& record, Engine::Serialization::LoadErrors& errors)>;

/// Answers the products of the list under `key` in the shop text `json`: each item an object whose
/// "Product" object `read` turns into a record. Keys that name no field are ignored, and missing
/// ones keep the record's zero, so a missing list is an empty one. A text that is not a JSON object,
/// a list or item of another kind, or a field `read` refuses answers nothing, with the reason in
/// `errors`.
template <class Product>
std::optional<std::vector<Product>> ReadProducts(std::string_view json, std::string_view key,
                                                 const ProductReader<Product>& read,
                                                 Engine::Serialization::LoadErrors& errors);

/// Parses `json` as the shop text's object, or nothing with the reason in `errors`.
std::optional<Engine::Serialization::Json> ParseObject(std::string_view json, Engine::Serialization::LoadErrors& errors);
/// The list under `key` of the object (null when missing), or an error when it is not a list.
bool FindList(const Engine::Serialization::Json& root, std::string_view key, const Engine::Serialization::Json*& list,
              Engine::Serialization::LoadErrors& errors);
/// The "Product" object of a list item (null when missing), or an error when either is another kind.
bool FindProduct(const Engine::Serialization::Json& item, const std::string& path,
                 const Engine::Serialization::Json*& product, Engine::Serialization::LoadErrors& errors);

template <class Product>
std::optional<std::vector<Product>> ReadProducts(std::string_view json, std::string_view key,
                                                 const ProductReader<Product>& read,
                                                 Engine::Serialization::LoadErrors& errors) {
    const auto root = ParseObject(json, errors);
    const Engine::Serialization::Json* list = nullptr;
    if (!root || !FindList(*root, key, list, errors)) return std::nullopt;
    std::vector<Product> products;
    if (!list) return products;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = "/" + std::string(key) + "/" + std::to_string(i);
        const Engine::Serialization::Json* product = nullptr;
        if (!FindProduct((*list)[i], path, product, errors)) return std::nullopt;
        Product record{};
        if (product && !read(*product, path + "/Product", record, errors)) return std::nullopt;
        products.push_back(std::move(record));
    }
    return products;
}

} // namespace Game::Shop::ShopJson
