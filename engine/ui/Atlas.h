#pragma once
#include "engine/render/Image.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::UI {

/// Where a picture landed in the atlas: its pixels, and the same area in texture coordinates
/// (0..1 from the atlas's top-left).
struct AtlasRegion {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

/// One shared picture for every sprite and glyph of the interface, so a canvas draws with one
/// texture and SDL never switches between many. Pictures are packed in shelves, each with an
/// edge of copied border pixels so that filtering at fractional positions never bleeds in a
/// neighbour. When a picture no longer fits, the atlas says so; its owner then starts it over
/// (larger, up to a bound) and everything is added again, which a new generation announces.
class Atlas {
public:
    /// Pixels of copied border around each picture.
    static constexpr int kPadding = 2;

    explicit Atlas(int size = 1024, int largestSize = 4096);

    /// Copies `picture` in; nothing when it does not fit (Full() then answers true).
    std::optional<AtlasRegion> Add(const Engine::Image& picture);
    /// A small white area, for plain coloured shapes.
    const AtlasRegion& White() const { return _white; }

    /// Whether an Add failed since the atlas was last started over.
    bool Full() const { return _full; }
    /// Drops every picture; the atlas doubles when it was full and may still grow.
    void StartOver();
    /// Changes each time the atlas starts over: regions of an older generation are gone.
    std::uint64_t Generation() const { return _generation; }

    /// The picture to draw with; its version moves with every Add.
    const std::shared_ptr<Engine::Image>& Picture() const { return _picture; }
    int Size() const { return _size; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    void Begin();
    void Blit(const Engine::Image& picture, glm::ivec2 at);

    int _size;
    int _largestSize;
    std::shared_ptr<Engine::Image> _picture;
    std::vector<Shelf> _shelves;
    int _nextShelfY = 0;
    AtlasRegion _white;
    bool _full = false;
    std::uint64_t _generation = 0;
};

} // namespace Engine::UI
