/*
 * Packs pictures into one square image on shelves, rows that fill from the left and take their
 * height from the first picture placed. Add finds room, copies the pixels and answers where they
 * landed. Single pictures are not removed: StartOver empties everything, so regions handed out
 * earlier no longer fit the picture, and _generation moves on.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

namespace Engine::UI {

Atlas::Atlas(int size, int largestSize) : _size(std::max(size, 64)), _largestSize(std::max(largestSize, _size)) {
    Begin();
}

void Atlas::Begin() {
    _picture = std::make_shared<Image>(_size, _size, Color32{0, 0, 0, 0});
    _shelves.clear();
    _nextShelfY = 0;
    _full = false;
    // The white area is sampled only in its middle, so its own border needs no neighbour.
    const Image white(4, 4, Color32{255, 255, 255, 255});
    const auto region = Add(white);
    _white = *region;
    const glm::vec2 middle = (_white.uvMin + _white.uvMax) * 0.5f;
    _white.uvMin = _white.uvMax = middle;
}

void Atlas::StartOver() {
    // Tested before Begin clears _full. From 512 with a limit of 800 the next size is 800, not
    // 1024.
    if (_full && _size < _largestSize) _size = std::min(_size * 2, _largestSize);
    ++_generation;
    Begin();
}

std::optional<AtlasRegion> Atlas::Add(const Image& picture) {
    const int w = picture.Width() + 2 * kPadding, h = picture.Height() + 2 * kPadding;
    if (picture.Width() <= 0 || picture.Height() <= 0 || w > _size || h > _size) {
        // An empty picture fails without setting _full, since a larger atlas would not help it.
        if (picture.Width() > 0 && picture.Height() > 0) _full = true;
        return std::nullopt;
    }
    // The lowest shelf that is tall enough and has room; else a new shelf.
    Shelf* chosen = nullptr;
    // For h = 18, shelves 20 and 32 high with room give the 20, wasting least height; a tie keeps
    // the earlier shelf.
    for (Shelf& shelf : _shelves)
        if (shelf.height >= h && shelf.usedWidth + w <= _size && (!chosen || shelf.height < chosen->height))
            chosen = &shelf;
    if (!chosen) {
        if (_nextShelfY + h > _size) {
            _full = true;
            return std::nullopt;
        }
        _shelves.push_back({_nextShelfY, h, 0});
        _nextShelfY += h;
        chosen = &_shelves.back();
    }
    const glm::ivec2 at(chosen->usedWidth, chosen->y);
    chosen->usedWidth += w;
    Blit(picture, at);
    _picture->MarkChanged();

    AtlasRegion region;
    region.position = at + glm::ivec2(kPadding);
    region.size = {picture.Width(), picture.Height()};
    region.uvMin = glm::vec2(region.position) / static_cast<float>(_size);
    region.uvMax = glm::vec2(region.position + region.size) / static_cast<float>(_size);
    return region;
}

void Atlas::Blit(const Image& picture, glm::ivec2 at) {
    const int w = picture.Width(), h = picture.Height();
    for (int y = -kPadding; y < h + kPadding; ++y) {
        // Clamping repeats the edge pixels into the padding: with h = 4, row -1 reads row 0 and
        // row 4 reads row 3, so filtering at the border meets the picture's own colours.
        const int sy = std::clamp(y, 0, h - 1);
        for (int x = -kPadding; x < w + kPadding; ++x) {
            const int sx = std::clamp(x, 0, w - 1);
            _picture->Set(at.x + kPadding + x, at.y + kPadding + y, picture.At(sx, sy));
        }
    }
}

} // namespace Engine::UI
