// The codecs of the plain value kinds.
#include "engine/core/Transform.h"
#include "engine/io/JsonInt32.h"
#include "engine/serialization/Codec.h"

#include <cmath>
#include <limits>

namespace Engine::Serialization {
namespace {

/// A finite number that fits a float, or nothing (with the error recorded).
std::optional<float> ReadFloat(const Json& json, DecodeContext& context) {
    if (!json.is_number()) {
        context.Error("expected a number, got " + DescribeValue(json));
        return std::nullopt;
    }
    // Read as a double first, so that overflow can be seen: 1e39 is finite as a double but not as
    // a float. A tiny number such as 1e-50 simply rounds to 0 and is accepted.
    const double number = json.get<double>();
    const auto value = static_cast<float>(number);
    if (!std::isfinite(number) || !std::isfinite(value)) {
        context.Error("expected a number within the range of a float, got " + DescribeValue(json));
        return std::nullopt;
    }
    return value;
}

/// Reads a list of exactly `count` floats into `out`.
bool ReadFloats(const Json& json, float* out, std::size_t count, const char* what, DecodeContext& context) {
    // The length is added to the message for lists only, so three entries where two are wanted end
    // it with " of 3".
    if (!json.is_array() || json.size() != count) {
        context.Error(std::string("expected ") + what + ", got " + DescribeValue(json) +
                      (json.is_array() ? " of " + std::to_string(json.size()) : ""));
        return false;
    }
    // Reading goes on after a bad entry so that each one is reported under its own index. On
    // failure `out` may be partly filled, which is why callers pass a scratch value and copy it
    // only on success.
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
        const auto scope = context.Enter(i);
        if (const auto value = ReadFloat(json[i], context))
            out[i] = *value;
        else
            ok = false;
    }
    return ok;
}

Json FloatList(const float* values, std::size_t count) {
    Json out = Json::array();
    for (std::size_t i = 0; i < count; ++i) out.push_back(FloatToJson(values[i]));
    return out;
}

} // namespace

std::string Codec<bool>::Kind() { return "true or false"; }
// Numbers and text are not converted: 0, 1 or "true" is an error and leaves value as it was.
void Codec<bool>::Decode(const Json& json, bool& value, DecodeContext& context) {
    if (json.is_boolean())
        value = json.get<bool>();
    else
        context.Error("expected true or false, got " + DescribeValue(json));
}
Json Codec<bool>::Encode(const bool& value) { return value; }

std::string Codec<std::int32_t>::Kind() { return "whole number"; }
void Codec<std::int32_t>::Decode(const Json& json, std::int32_t& value, DecodeContext& context) {
    // A refused integer such as 3000000000 is told the allowed range; any other refused value is
    // told that a whole number is needed.
    if (const auto number = IO::JsonInt32(json))
        value = *number;
    else if (json.is_number_integer())
        context.Error("expected a whole number from -2147483648 to 2147483647, got " + DescribeValue(json));
    else
        context.Error("expected a whole number, got " + DescribeValue(json));
}
Json Codec<std::int32_t>::Encode(const std::int32_t& value) { return value; }

std::string Codec<float>::Kind() { return "number"; }
void Codec<float>::Decode(const Json& json, float& value, DecodeContext& context) {
    // On failure the error is already recorded by ReadFloat, and value keeps what it held, such as
    // a field's default.
    if (const auto number = ReadFloat(json, context)) value = *number;
}
Json Codec<float>::Encode(const float& value) { return FloatToJson(value); }

std::string Codec<double>::Kind() { return "number"; }
void Codec<double>::Decode(const Json& json, double& value, DecodeContext& context) {
    // The finite test matters for Json built in code, which can hold an infinity or NaN that still
    // counts as a number.
    if (json.is_number() && std::isfinite(json.get<double>()))
        value = json.get<double>();
    else
        context.Error("expected a number, got " + DescribeValue(json));
}
Json Codec<double>::Encode(const double& value) { return value; }

std::string Codec<std::string>::Kind() { return "text"; }
void Codec<std::string>::Decode(const Json& json, std::string& value, DecodeContext& context) {
    if (json.is_string())
        value = json.get<std::string>();
    else
        context.Error("expected a text string, got " + DescribeValue(json));
}
Json Codec<std::string>::Encode(const std::string& value) { return value; }

std::string Codec<glm::vec2>::Kind() { return "[x, y]"; }
void Codec<glm::vec2>::Decode(const Json& json, glm::vec2& value, DecodeContext& context) {
    // A bad y must not leave value with a new x and an old y, so both go through a scratch vector.
    // Passing &read.x as a list relies on glm storing the components one after another.
    glm::vec2 read{};
    if (ReadFloats(json, &read.x, 2, "a list of 2 numbers [x, y]", context)) value = read;
}
Json Codec<glm::vec2>::Encode(const glm::vec2& value) { return FloatList(&value.x, 2); }

std::string Codec<glm::vec3>::Kind() { return "[x, y, z]"; }
void Codec<glm::vec3>::Decode(const Json& json, glm::vec3& value, DecodeContext& context) {
    glm::vec3 read{};
    if (ReadFloats(json, &read.x, 3, "a list of 3 numbers [x, y, z]", context)) value = read;
}
Json Codec<glm::vec3>::Encode(const glm::vec3& value) { return FloatList(&value.x, 3); }

std::string Codec<glm::vec4>::Kind() { return "colour [r, g, b, a]"; }
void Codec<glm::vec4>::Decode(const Json& json, glm::vec4& value, DecodeContext& context) {
    glm::vec4 read{};
    // Channels are not limited to 0 to 1: any number that fits a float passes, so a colour
    // brighter than 1 can be given.
    if (ReadFloats(json, &read.x, 4, "a colour of 4 numbers [r, g, b, a]", context)) value = read;
}
Json Codec<glm::vec4>::Encode(const glm::vec4& value) { return FloatList(&value.x, 4); }

std::string Codec<glm::quat>::Kind() { return "rotation {\"x\", \"y\", \"z\", \"w\"} or {\"euler\": [x, y, z]}"; }
void Codec<glm::quat>::Decode(const Json& json, glm::quat& value, DecodeContext& context) {
    const auto expected = [&] {
        context.Error("expected a rotation {\"x\": 0, \"y\": 0, \"z\": 0, \"w\": 1} or {\"euler\": [x, y, z]} in degrees, got " +
                      DescribeValue(json));
    };
    if (!json.is_object()) return expected();
    // "euler" must stand alone. An object that also has "w" skips this branch and then fails the
    // four-key test below.
    if (json.size() == 1 && json.contains("euler")) {
        const auto scope = context.Enter("euler");
        glm::vec3 degrees{};
        if (ReadFloats(json["euler"], &degrees.x, 3, "a list of 3 angles in degrees [x, y, z]", context))
            value = EulerToQuat(degrees);
        return;
    }
    // Exactly four keys with all four names present leaves no room for a stranger, so the loop
    // below can take a key that isn't x, y or z to be w.
    if (json.size() != 4 || !json.contains("x") || !json.contains("y") || !json.contains("z") || !json.contains("w"))
        return expected();
    glm::quat read{};
    bool ok = true;
    for (const auto& [key, part] : json.items()) {
        const auto scope = context.Enter(key);
        const auto number = ReadFloat(part, context);
        // The number is read before ok is consulted, so components after a bad one are still
        // checked and reported.
        ok = ok && number;
        if (number) (key == "x" ? read.x : key == "y" ? read.y : key == "z" ? read.z : read.w) = *number;
    }
    if (!ok) return;
    // A quaternion this short has no dependable direction to normalise, so it is refused before
    // the last step. Other lengths are scaled to 1: x, y, z at 0 with w at 2 is stored with w at
    // 1.
    if (glm::length(read) < 1e-6f) {
        context.Error("expected a rotation, got a quaternion of length 0");
        return;
    }
    // Normalising a quaternion that is already unit length can still move its last bits, and a saved
    // rotation must read back exactly.
    value = std::abs(glm::length(read) - 1.0f) > 1e-6f ? glm::normalize(read) : read;
}
// Writes the four-component form whichever form was read, so a rotation authored as "euler" is
// saved as x, y, z and w.
Json Codec<glm::quat>::Encode(const glm::quat& value) {
    Json out = Json::object();
    out["x"] = FloatToJson(value.x);
    out["y"] = FloatToJson(value.y);
    out["z"] = FloatToJson(value.z);
    out["w"] = FloatToJson(value.w);
    return out;
}

std::string Codec<Color32>::Kind() { return "colour [r, g, b, a] of whole numbers 0 to 255"; }
void Codec<Color32>::Decode(const Json& json, Color32& value, DecodeContext& context) {
    if (!json.is_array() || json.size() != 4) {
        context.Error("expected a colour of 4 whole numbers 0 to 255 [r, g, b, a], got " + DescribeValue(json));
        return;
    }
    // Channels gather here until all four have passed, so one bad entry leaves the old colour
    // whole.
    std::uint8_t channels[4] = {};
    bool ok = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto scope = context.Enter(i);
        const auto number = IO::JsonInt32(json[i]);
        // The range is tested before narrowing to 8 bits, where 256 would wrap to 0 and -1 to 255.
        if (!number || *number < 0 || *number > 255) {
            context.Error("expected a whole number from 0 to 255, got " + DescribeValue(json[i]));
            ok = false;
        } else {
            channels[i] = static_cast<std::uint8_t>(*number);
        }
    }
    if (ok) value = {channels[0], channels[1], channels[2], channels[3]};
}
// The 8-bit channels are written as JSON numbers, for example [255, 128, 0, 255], which is the
// form Decode takes.
Json Codec<Color32>::Encode(const Color32& value) { return Json::array({value.r, value.g, value.b, value.a}); }

} // namespace Engine::Serialization
