#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/render/Frame.h"
#include "engine/render/FrameStorage.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SurfaceAtlas.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class FrameOverlay;
class Renderer;
class RenderTarget;
class Scene;
class TextRasterizer;

/// Draws the scene at the render point of each frame: every enabled camera in rising depth, each
/// showing the active, enabled renderers of the layers it draws. Where it draws is the backend:
/// the window's target, an offscreen target, or none (headless), in which case a frame costs
/// nothing: no renderer is asked for anything and nothing is allocated.
/// The scene's instance is `scene.System<RenderSystem>()`.
class RenderSystem final : public FrameSystem {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    /// Draws into `target` from the next frame on; null for none. The target must outlive the
    /// system or be replaced first.
    void SetTarget(RenderTarget* target) { _target = target; }
    RenderTarget* Target() const { return _target; }
    /// The size of the pictures it draws: the target's, or the phone frame's when headless.
    glm::ivec2 ScreenSize() const;
    Lighting& GetLighting() { return _lighting; }

    /// Draws `overlay` over the cameras' picture from the next picture on, after those already
    /// added; it must be removed before it goes.
    void AddOverlay(FrameOverlay& overlay);
    void RemoveOverlay(FrameOverlay& overlay);

    void OnRender() override;

    /// What the cameras see now, laid out for a picture of `size` pixels (each camera takes that
    /// size), with the overlays over it. Without an enabled camera the picture under the
    /// overlays is plain black. The frame is the system's own, rebuilt in place by the next call.
    const Frame& BuildFrame(glm::ivec2 size);

    /// Draws the scene as it stands into an offscreen picture the size of the current target (the
    /// phone frame when headless) and writes it as a PNG. False, with the reason in `error`, when
    /// the picture cannot be made or written.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    /// Frames drawn into the target so far.
    std::int64_t FramesDrawn() const { return _framesDrawn; }

private:
    Scene& _scene;
    RenderTarget* _target = nullptr;
    Lighting _lighting;
    std::vector<FrameOverlay*> _overlays;
    std::unique_ptr<TextRasterizer> _text; // made with the first frame that is drawn
    // Kept from frame to frame so that a steady frame allocates nothing.
    FrameStorage _frame;
    RenderQueue _queue;
    SurfaceAtlas _surfaces;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::int64_t _framesDrawn = 0;
};

} // namespace Engine
