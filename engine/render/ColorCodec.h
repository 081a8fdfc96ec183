#pragma once
// A float colour as a document field: written as [r, g, b, a], like any other float colour.
#include "engine/render/Color.h"
#include "engine/serialization/Codec.h"

namespace Engine::Serialization {

template <>
struct Codec<Color> {
    static std::string Kind() { return Codec<glm::vec4>::Kind(); }
    static void Decode(const Json& json, Color& value, DecodeContext& context) {
        glm::vec4 read{value.r, value.g, value.b, value.a};
        Codec<glm::vec4>::Decode(json, read, context);
        value = Color(read.r, read.g, read.b, read.a);
    }
    static Json Encode(const Color& value) { return Codec<glm::vec4>::Encode({value.r, value.g, value.b, value.a}); }
};

} // namespace Engine::Serialization
