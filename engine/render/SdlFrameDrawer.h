#pragma once
// Inside the engine only: draws backend-neutral frames through an SDL renderer.
#include "engine/render/Frame.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Clears and draws every pass of a frame with SDL_RenderGeometryRaw. The pictures a frame names
/// are uploaded as textures once and kept while frames keep naming them: a picture is sent again
/// only when its version changes, and dropped after a frame that does not use it.
class SdlFrameDrawer {
public:
    explicit SdlFrameDrawer(SDL_Renderer* renderer);
    ~SdlFrameDrawer();
    SdlFrameDrawer(const SdlFrameDrawer&) = delete;
    SdlFrameDrawer& operator=(const SdlFrameDrawer&) = delete;

    void Draw(const Frame& frame);

    /// Textures kept for the next frame.
    std::size_t KeptTextures() const { return _uploads.size(); }
    /// Pictures sent to the renderer so far, new ones and changed ones.
    std::uint64_t Uploads() const { return _uploadCount; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    SDL_Texture* TextureFor(const Image& image);
    void DropUnused();

    SDL_Renderer* _renderer;
    bool _software;
    std::unordered_map<std::uint64_t, Upload> _uploads; // by image key
    std::vector<SDL_Texture*> _frameTextures;           // by the frame's texture index
    std::uint64_t _frameNumber = 0;
    std::uint64_t _uploadCount = 0;
};

} // namespace Engine
