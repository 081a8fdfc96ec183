#pragma once
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Frame.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine::UI {

class Graphic;

/// One graphic as a canvas draws it in a frame: how its own space maps onto the root canvas's,
/// the alpha its groups give it, and which build of its mesh it showed.
struct GraphicSlot {
    Graphic* graphic = nullptr; // valid for the frame it was gathered in
    ObjectId id;
    glm::mat3 toCanvas{1.0f};
    float alpha = 1.0f;
    std::uint64_t meshVersion = 0;
    bool hittable = false; // a ray target under groups that block rays
    bool clipped = false;  // drawn and hit only inside `clip` (canvas units), under a mask
    Rect clip;
    bool operator==(const GraphicSlot& other) const {
        return id == other.id && toCanvas == other.toCanvas && alpha == other.alpha && meshVersion == other.meshVersion &&
               clipped == other.clipped && (!clipped || clip == other.clip);
    }
};

/// What a canvas that draws on its own drew in the last frame: its graphics in drawing order and
/// their triangles in frame pixels. The triangles are built again only when a graphic, its place,
/// its alpha or the screen changed, so an unchanged screen costs a comparison a graphic.
struct CanvasDrawList {
    std::vector<GraphicSlot> slots;
    std::vector<GraphicSlot> previous;
    std::vector<FrameVertex> vertices;
    std::vector<std::uint32_t> indices;
    bool takesPointers = false;
    int sortingOrder = 0;
    std::uint64_t sequence = 0; // the order canvases of equal sorting draw in
    float scale = 1.0f; // frame pixels per canvas unit this frame
    float builtScale = 0.0f;
    glm::ivec2 builtScreen{0};
    std::uint64_t rebuilds = 0; // for tests and benchmarks
};

} // namespace Engine::UI
