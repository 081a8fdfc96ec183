/*
 * Packs surfaces into one picture, left to right in rows, each with a border around it. BeginFrame
 * starts the packing over, Reserve hands out a place, and once that is painted FinishPlace spreads
 * its edge pixels into the border.
 */
#include "engine/render/SurfaceAtlas.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {
constexpr int kFirstHeight = 256;
}

SurfaceAtlas::SurfaceAtlas() : _image(std::make_shared<Image>(kWidth, kFirstHeight)) {}

void SurfaceAtlas::BeginFrame() {
    _cursor = 0;
    _rowTop = 0;
    _rowHeight = 0;
}

SurfaceAtlas::Place SurfaceAtlas::Reserve(glm::ivec2 size) {
    // The place may differ from the request: a zero size becomes 1 and an oversized one is cut, so
    // paint by the returned size.
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(kWidth - 2 * kBorder));
    const glm::ivec2 padded = size + 2 * kBorder;
    if (_cursor + padded.x > kWidth) { // the row is full: start the next one
        _rowTop += _rowHeight;
        _cursor = 0;
        _rowHeight = 0;
    }
    // May replace _image, so pixel pointers taken before this call no longer point into the
    // current picture.
    if (_rowTop + padded.y > _image->Height()) Grow(_rowTop + padded.y);
    const Place place{{_cursor + kBorder, _rowTop + kBorder}, size};
    _cursor += padded.x;
    _rowHeight = std::max(_rowHeight, padded.y);
    _image->MarkChanged();
    return place;
}

void SurfaceAtlas::FinishPlace(const Place& place) {
    Image& image = *_image;
    const int left = place.origin.x, right = place.origin.x + place.size.x - 1;
    const int top = place.origin.y, bottom = place.origin.y + place.size.y - 1;
    // Sides come first, so that the row copies below carry the corners too. A 4x3 place at (5, 5)
    // fills columns 4 and 9, then rows 4 and 8, six pixels each.
    for (int y = top; y <= bottom; ++y) {
        image.Set(left - 1, y, image.At(left, y));
        image.Set(right + 1, y, image.At(right, y));
    }
    Color32* pixels = image.Pixels().data();
    const std::size_t span = static_cast<std::size_t>(place.size.x + 2);
    std::memcpy(pixels + static_cast<std::size_t>(top - 1) * kWidth + left - 1, pixels + static_cast<std::size_t>(top) * kWidth + left - 1,
                span * sizeof(Color32));
    std::memcpy(pixels + static_cast<std::size_t>(bottom + 1) * kWidth + left - 1,
                pixels + static_cast<std::size_t>(bottom) * kWidth + left - 1, span * sizeof(Color32));
}

void SurfaceAtlas::Grow(int height) {
    int grown = _image->Height();
    while (grown < height) grown *= 2;
    // A new picture (a new key, so a backend makes a texture of the new size); what this frame
    // already painted comes along.
    auto bigger = std::make_shared<Image>(kWidth, grown);
    // The width never changes, so a straight copy keeps each pixel at its coordinates and places
    // already reserved stay valid.
    std::copy(_image->Pixels().begin(), _image->Pixels().end(), bigger->Pixels().begin());
    _image = std::move(bigger);
}

} // namespace Engine
