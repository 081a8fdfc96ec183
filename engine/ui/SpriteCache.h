#pragma once
#include "engine/ui/Atlas.h"

#include <glm/glm.hpp>

#include <map>
#include <tuple>

namespace Engine::UI {

class Sprite;

/// Sprites made into pixels at the sizes they show, kept in the atlas: a sprite shown at one size
/// is rasterised once, and again only at a new size or after the atlas started over. Sizes are
/// rounded up a little above small ones so that an animated size does not make a picture a frame.
class SpriteCache {
public:
    /// The atlas area of `sprite` made `pixels` big; nothing when it cannot be drawn (logged
    /// once per sprite) or does not fit (the atlas then says it is full).
    std::optional<AtlasRegion> Find(const Sprite& sprite, glm::ivec2 pixels, Atlas& atlas);
    /// The size a sprite is made at when asked for `pixels`.
    static glm::ivec2 RasterSize(glm::vec2 pixels);

    std::size_t Rasterised() const { return _rasterised; }

private:
    using Key = std::tuple<std::uint64_t, int, int>; // sprite id, width, height
    std::map<Key, AtlasRegion> _regions;
    std::map<std::uint64_t, bool> _failed;
    std::uint64_t _generation = ~std::uint64_t{0};
    std::size_t _rasterised = 0;
};

} // namespace Engine::UI
