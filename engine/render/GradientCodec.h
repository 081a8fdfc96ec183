#pragma once
// A colour ramp as a document field:
//
//     {"colorKeys": [{"time": 0, "color": [1, 1, 1]}, {"time": 1, "color": [1, 0.3, 0.1]}],
//      "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}], "mode": "Blend"}
//
// Colour keys carry red, green and blue only: alpha has keys of its own. Every key is optional;
// an empty ramp (no keys at all) changes nothing where it multiplies.
#include "engine/render/Gradient.h"
#include "engine/serialization/TypeBuilder.h"

#include <array>
#include <vector>

namespace Engine {

inline auto DescribeEnum(Gradient::Mode) {
    using Serialization::EnumName;
    return std::array{EnumName{"Blend", Gradient::Mode::Blend}, EnumName{"Fixed", Gradient::Mode::Fixed}};
}

} // namespace Engine

namespace Engine::Serialization {
namespace GradientDocument {

/// The keys of a ramp as written, before they are sorted into a Gradient.
struct ColorKey {
    float time = 0.0f;
    glm::vec3 color{1.0f};
};
struct AlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
};
struct Ramp {
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Gradient::Mode mode = Gradient::Mode::Blend;
};

inline void Describe(TypeBuilder<ColorKey>& type) {
    type.Field("time", &ColorKey::time).Min(0).Max(1);
    type.Field("color", &ColorKey::color);
}
inline void Describe(TypeBuilder<AlphaKey>& type) {
    type.Field("time", &AlphaKey::time).Min(0).Max(1);
    type.Field("alpha", &AlphaKey::alpha).Min(0).Max(1);
}
inline void Describe(TypeBuilder<Ramp>& type) {
    type.Field("colorKeys", &Ramp::colorKeys);
    type.Field("alphaKeys", &Ramp::alphaKeys);
    type.Field("mode", &Ramp::mode);
}

} // namespace GradientDocument

template <>
struct Codec<Gradient> {
    static std::string Kind() { return "colour ramp"; }
    static void Decode(const Json& json, Gradient& value, DecodeContext& context) {
        GradientDocument::Ramp ramp;
        Codec<GradientDocument::Ramp>::Decode(json, ramp, context);
        std::vector<Gradient::ColorKey> colors;
        for (const auto& key : ramp.colorKeys) colors.push_back({Color(key.color.r, key.color.g, key.color.b), key.time});
        std::vector<Gradient::AlphaKey> alphas;
        for (const auto& key : ramp.alphaKeys) alphas.push_back({key.alpha, key.time});
        value = Gradient(std::move(colors), std::move(alphas), ramp.mode);
    }
    static Json Encode(const Gradient& value) {
        GradientDocument::Ramp ramp;
        for (const auto& key : value.ColorKeys()) ramp.colorKeys.push_back({key.time, {key.color.r, key.color.g, key.color.b}});
        for (const auto& key : value.AlphaKeys()) ramp.alphaKeys.push_back({key.time, key.alpha});
        ramp.mode = value.GetMode();
        return Codec<GradientDocument::Ramp>::Encode(ramp);
    }
};

} // namespace Engine::Serialization
