/*
 * Rasterises sprites on demand and remembers where each size landed in the atlas. Find looks among
 * the kept regions, then the sprites that failed, and only then draws. Regions hold for one atlas
 * generation.
 */
#include "engine/ui/SpriteCache.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SvgRasterizer.h"

#include <cmath>

namespace Engine::UI {

glm::ivec2 SpriteCache::RasterSize(glm::vec2 pixels) {
    auto round = [](float size) {
        // 32.005 gives 32, as the 0.01 absorbs float error; 33 gives 36, the next multiple of
        // four.
        const int whole = std::max(1, static_cast<int>(std::ceil(size - 0.01f)));
        return whole <= 32 ? whole : (whole + 3) / 4 * 4;
    };
    return {round(pixels.x), round(pixels.y)};
}

std::optional<AtlasRegion> SpriteCache::Find(const Sprite& sprite, glm::ivec2 pixels, Atlas& atlas) {
    if (atlas.Generation() != _generation) {
        _regions.clear();
        _generation = atlas.Generation();
    }
    const std::uint64_t id = (std::uint64_t{sprite.Id().index} << 32) | sprite.Id().generation;
    const Key key{id, pixels.x, pixels.y};
    if (const auto found = _regions.find(key); found != _regions.end()) return found->second;
    // One failure counts for the sprite at each size not already kept.
    if (_failed.contains(id)) return std::nullopt;
    std::string error;
    const auto picture = SvgRasterizer::Rasterize(sprite.Svg(), pixels, error);
    if (!picture) {
        _failed[id] = true;
        Log::Error("The sprite " + (sprite.AssetPath().empty() ? std::string("made in code") : sprite.AssetPath()) +
                   " cannot be drawn: " + error);
        return std::nullopt;
    }
    ++_rasterised;
    const auto region = atlas.Add(*picture);
    // A picture that found no room is not remembered, so a later call draws it again.
    if (region) _regions.emplace(key, *region);
    return region;
}

} // namespace Engine::UI
