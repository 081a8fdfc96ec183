#pragma once
#include "engine/serialization/Codec.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::UI {

/// An SVG picture named by a document, relative to the document's folder: read and checked when
/// the document is, so a missing or broken file is refused with the document's name and field.
struct SvgFile {
    std::string path; // as the document gives it
    std::string text;
    glm::vec2 size{0.0f}; // the picture's own width and height

    bool operator==(const SvgFile&) const = default;
};

/// The width and height an SVG gives itself (from its width and height, else its viewBox);
/// nothing when the text has no such root.
std::optional<glm::vec2> SvgSize(const std::string& text);

/// The same picture made to fill exactly `pixels`, stretched if its proportions differ (SDL_image
/// would otherwise keep them and leave, or smear, the rest); the text as it is when it has no
/// size to stretch from.
std::string StretchedSvg(const std::string& text, glm::ivec2 pixels);

} // namespace Engine::UI

namespace Engine::Serialization {
template <>
struct Codec<UI::SvgFile> {
    static std::string Kind();
    static void Decode(const Json& json, UI::SvgFile& value, DecodeContext& context);
    static Json Encode(const UI::SvgFile& value);
};
} // namespace Engine::Serialization
