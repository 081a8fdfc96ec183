#pragma once
#include "engine/render/Image.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace Engine {

/// The pictures shader routines paint in one frame, packed in rows into one image that is kept
/// from frame to frame: a backend draws them all from one texture and sends it once a frame,
/// instead of making a texture for each surface. Each place has a border of one pixel that
/// repeats its edge, so filtering at the edge never reaches a neighbour.
class SurfaceAtlas {
public:
    /// Where a surface of `size` pixels lies, in the atlas's pixels from its top-left.
    struct Place {
        glm::ivec2 origin;
        glm::ivec2 size;
    };

    SurfaceAtlas();

    /// Forgets the last frame's places (the pixels stay until painted over).
    void BeginFrame();
    /// A place for a surface of `size` pixels (each at least 1 and at most the atlas's width
    /// less its border); the atlas grows downward when its rows are full.
    Place Reserve(glm::ivec2 size);
    /// Repeats a painted place's edge pixels into its border.
    void FinishPlace(const Place& place);
    /// Whether anything was placed since BeginFrame.
    bool Used() const { return _rowTop > 0 || _cursor > 0; }

    Image& Pixels() { return *_image; }
    /// The atlas as a frame's texture; its version moves each frame something was painted.
    std::shared_ptr<const Image> Picture() const { return _image; }
    glm::ivec2 Size() const { return {_image->Width(), _image->Height()}; }

    static constexpr int kWidth = 1024;
    static constexpr int kBorder = 1;

private:
    void Grow(int height);

    std::shared_ptr<Image> _image;
    int _cursor = 0;    // next free column of the current row
    int _rowTop = 0;    // top of the current row
    int _rowHeight = 0; // tallest place in the current row, border included
};

} // namespace Engine
