#pragma once
#include "engine/render/Image.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine::UI {

/// Turns SVG text into pixels with SDL2_image, at any size.
namespace SvgRasterizer {

/// The picture of `svg` stretched to `pixels`; nothing, with the reason in `error`, when the text
/// is not a picture SDL_image can draw.
std::optional<Image> Rasterize(std::string_view svg, glm::ivec2 pixels, std::string& error);
/// The SVG's own size (its width and height); nothing when it cannot be read.
std::optional<glm::vec2> NaturalSize(std::string_view svg, std::string& error);

} // namespace SvgRasterizer

} // namespace Engine::UI
