#pragma once
// How each field kind is read from and written to JSON. A kind is any type with a Codec
// specialisation offering Kind(), Decode() and Encode(); engine modules add their own (a sprite,
// a sound clip) by specialising it next to their type.
#include "engine/math/Color32.h"
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/EnumName.h"
#include "engine/serialization/Json.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine::Serialization {

template <class T>
struct Codec; // no definition: a type without a codec cannot be a serialised field

/// A type the layer can read and write as a field.
template <class T>
concept Serializable = requires(const Json& json, T& value, DecodeContext& context) {
    { Codec<T>::Kind() } -> std::convertible_to<std::string>;
    Codec<T>::Decode(json, value, context);
    { Codec<T>::Encode(static_cast<const T&>(value)) } -> std::convertible_to<Json>;
};

#define LANE_SERIALIZATION_VALUE_CODEC(Type)                                                                           \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static std::string Kind();                                                                                     \
        static void Decode(const Json& json, Type& value, DecodeContext& context);                                     \
        static Json Encode(const Type& value);                                                                         \
    }

LANE_SERIALIZATION_VALUE_CODEC(bool);
LANE_SERIALIZATION_VALUE_CODEC(std::int32_t);
LANE_SERIALIZATION_VALUE_CODEC(float);
LANE_SERIALIZATION_VALUE_CODEC(double);
LANE_SERIALIZATION_VALUE_CODEC(std::string);
LANE_SERIALIZATION_VALUE_CODEC(glm::vec2);
LANE_SERIALIZATION_VALUE_CODEC(glm::vec3);
LANE_SERIALIZATION_VALUE_CODEC(glm::vec4); // a float colour: r, g, b, a
LANE_SERIALIZATION_VALUE_CODEC(glm::quat);
LANE_SERIALIZATION_VALUE_CODEC(Color32);

#undef LANE_SERIALIZATION_VALUE_CODEC

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires { DescribeEnum(E{}); };

/// An enumeration, written by name.
template <DescribedEnum E>
struct Codec<E> {
    static const std::vector<EnumName<E>>& Names() {
        static const std::vector<EnumName<E>> names = [] {
            const auto described = DescribeEnum(E{});
            return std::vector<EnumName<E>>(std::begin(described), std::end(described));
        }();
        return names;
    }
    static std::string NameList() {
        std::string list;
        for (const auto& entry : Names()) list += (list.empty() ? "\"" : ", \"") + std::string(entry.name) + "\"";
        return list;
    }
    static std::string Kind() { return "one of " + NameList(); }
    static void Decode(const Json& json, E& value, DecodeContext& context) {
        if (json.is_string())
            for (const auto& entry : Names())
                if (entry.name == json.get<std::string>()) {
                    value = entry.value;
                    return;
                }
        context.Error("expected one of " + NameList() + ", got " + DescribeValue(json));
    }
    static Json Encode(const E& value) {
        for (const auto& entry : Names())
            if (entry.value == value) return std::string(entry.name);
        return static_cast<std::underlying_type_t<E>>(value); // a value with no name reads back as an error
    }
};

/// A list of any kind.
template <Serializable T>
struct Codec<std::vector<T>> {
    static std::string Kind() { return "list of " + Codec<T>::Kind(); }
    static void Decode(const Json& json, std::vector<T>& value, DecodeContext& context) {
        value.clear();
        if (!json.is_array()) {
            context.Error("expected a list, got " + DescribeValue(json));
            return;
        }
        value.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const auto scope = context.Enter(i);
            T item{};
            Codec<T>::Decode(json[i], item, context);
            value.push_back(std::move(item));
        }
    }
    static Json Encode(const std::vector<T>& value) {
        Json out = Json::array();
        for (const T& item : value) out.push_back(Codec<T>::Encode(item));
        return out;
    }
};

/// A dictionary from whole numbers (a level index) to any kind, written as an object whose keys are
/// the numbers in decimal: {"0": ..., "1": ...}.
template <Serializable T>
struct Codec<std::map<std::int32_t, T>> {
    static std::string Kind() { return "dictionary of whole numbers to " + Codec<T>::Kind(); }
    static void Decode(const Json& json, std::map<std::int32_t, T>& value, DecodeContext& context) {
        value.clear();
        if (!json.is_object()) {
            context.Error("expected an object keyed by whole numbers, such as {\"0\": ...}, got " + DescribeValue(json));
            return;
        }
        for (const auto& [key, item] : json.items()) {
            const auto scope = context.Enter(key);
            std::int32_t number = 0;
            const auto parsed = std::from_chars(key.data(), key.data() + key.size(), number);
            // Only the plain spelling: "01" or "+1" would give two keys for one level.
            if (parsed.ec != std::errc() || parsed.ptr != key.data() + key.size() || std::to_string(number) != key) {
                context.Error("expected a whole-number key such as \"0\", got \"" + key + "\"");
                continue;
            }
            Codec<T>::Decode(item, value[number], context);
        }
    }
    static Json Encode(const std::map<std::int32_t, T>& value) {
        Json out = Json::object();
        for (const auto& [key, item] : value) out[std::to_string(key)] = Codec<T>::Encode(item);
        return out;
    }
};

} // namespace Engine::Serialization
