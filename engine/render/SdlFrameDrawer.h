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
///
/// On SDL's software renderer, which pays for every pixel it fills, a pass's backdrop (its clear
/// and backdrop batches) is drawn into a kept picture and copied from it while it stays exactly
/// the same, so the ground costs one copy a frame. A GPU renderer draws it as it comes.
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
    /// Backdrops drawn into their kept pictures so far, new ones and changed ones.
    std::uint64_t BackdropsDrawn() const { return _backdropsDrawn; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    /// Which picture a batch maps, as it was: none is {0, 0} (keys start at 1).
    struct PictureId {
        std::uint64_t key = 0;
        std::uint64_t version = 0;
        bool operator==(const PictureId&) const = default;
    };
    /// A pass's backdrop as last drawn into its picture, and what it was drawn from.
    struct Backdrop {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};
        Color32 clear{};
        std::vector<FrameBatch> batches; // copies; their storage is kept
        std::vector<PictureId> pictures; // per batch
    };

    SDL_Texture* TextureFor(const Image& image);
    void Fill(Color32 color);
    /// Makes the one-pixel white picture blended plain triangles are drawn with on the software
    /// renderer; false when it cannot be had.
    bool White();
    void DrawBatch(const Frame& frame, const FrameBatch& batch);
    /// Copies the pass's backdrop from its kept picture, drawing that first when the backdrop
    /// changed; false when no picture can be kept, and the caller draws the backdrop itself.
    bool DrawBackdrop(const Frame& frame, std::size_t passIndex);
    static bool Unchanged(const Backdrop& kept, const Frame& frame, const FramePass& pass);
    static PictureId PictureOf(const Frame& frame, const FrameBatch& batch);
    /// Lets go of the uploads this frame did not name and of the backdrops it did not have.
    void DropUnused(const Frame& frame);

    SDL_Renderer* _renderer;
    bool _software;
    std::unordered_map<std::uint64_t, Upload> _uploads; // by image key
    std::vector<SDL_Texture*> _frameTextures;           // by the frame's texture index
    std::vector<Backdrop> _backdrops;                   // by pass index
    SDL_Texture* _white = nullptr; // see White()
    std::uint32_t _backdropFormat;                      // the pixels of what it draws into
    std::uint64_t _frameNumber = 0;
    std::uint64_t _uploadCount = 0;
    std::uint64_t _backdropsDrawn = 0;
};

} // namespace Engine
