#pragma once
#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/render/FrameOverlay.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteCache.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Scene;
class RenderSystem;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;

/// What a pointer at a point would hit.
struct UIHit {
    Ref<Graphic> graphic;
    /// The canvas it is drawn in (its own, or the one it draws within).
    Ref<Canvas> canvas;
    explicit operator bool() const { return graphic.Alive(); }
};

/// The interface of a scene (`scene.System<UISystem>()`): its canvases, laid out, built and
/// hit in one order. Once a frame, before anything is drawn (headless too), it:
///   1. sizes every root canvas for the screen through its scaler;
///   2. runs the one-shot hooks registered for "just before the canvases draw";
///   3. walks each canvas's tree in drawing order: layout controllers place their children,
///      rectangles settle, changed graphics build their meshes, and each canvas that draws on its
///      own rebuilds its triangles only when something in it changed.
/// Pointers reported to the scene's Pointers are taken at the next frame's input phase and hit
/// what the last pass drew, topmost first: presses, releases and clicks go to the handlers of the
/// object hit (or the nearest ancestor that answers). The system draws over the cameras as an
/// overlay of the render system.
class UISystem final : public FrameSystem, public FrameOverlay {
public:
    explicit UISystem(Scene& scene);
    ~UISystem() override;

    /// Canvases join and leave as they are enabled and disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    /// Runs `hook` once, at the next pass, just before the canvases are drawn; the connection
    /// cancels it before then.
    Connection OnceBeforeCanvasesDraw(std::function<void()> hook);

    /// The one picture every sprite and glyph is drawn from, and what is kept in it.
    Atlas& GetAtlas() { return _atlas; }
    SpriteCache& Sprites() { return _sprites; }
    GlyphCache& Glyphs() { return _glyphs; }

    /// The screen the interface is laid out for, in frame pixels.
    glm::ivec2 ScreenSize() const;
    /// Frame pixels per canvas unit of the topmost root canvas (1 before any pass).
    float ScaleFactor() const { return _scaleFactor; }
    /// A point in canvas units (y up, from the bottom-left) as frame pixels from the top-left,
    /// and back.
    glm::vec2 CanvasToFrame(glm::vec2 canvasPoint) const;
    glm::vec2 FrameToCanvas(glm::vec2 framePoint) const;

    /// What a pointer at `framePoint` hits now, from what the last pass drew.
    UIHit HitTest(glm::vec2 framePoint) const;
    /// The canvases that draw on their own, in drawing order, as of the last pass.
    const std::vector<Canvas*>& DrawOrder() const { return _drawOrder; }
    /// Passes run so far.
    std::uint64_t Passes() const { return _passes; }

    void OnInput() override;
    void OnBeforeRender() override;
    void DrawOverlay(FrameStorage& frame) override;

private:
    struct Hook {
        std::function<void()> run;
        std::shared_ptr<bool> live;
    };
    struct Press {
        Ref<GameObject> target; // the object whose handlers took the press
    };
    struct WalkState {
        Canvas* drawList; // the canvas whose list the graphics join
        float scale;      // frame pixels per canvas unit
        glm::mat3 toCanvas;
        GroupState groups;
        bool clipped = false; // under a mask: only `clip` (canvas units) shows
        Rect clip;
    };

    void RunHooks();
    void SizeRootCanvases();
    void Gather();
    void Visit(GameObject& object, WalkState state);
    void BuildTriangles(Canvas& canvas);
    void DispatchPointer(long long pointer, int phase, glm::vec2 position);

    Scene& _scene;
    RenderSystem& _render;
    Atlas _atlas;
    SpriteCache _sprites;
    GlyphCache _glyphs;
    std::vector<Ref<Canvas>> _canvases; // in the order they were enabled
    std::vector<Canvas*> _drawOrder;
    std::vector<Canvas*> _roots; // kept so that a pass allocates nothing
    std::vector<Hook> _hooks;
    std::map<long long, Press> _presses;
    glm::ivec2 _screen{0};
    float _scaleFactor = 1.0f;
    std::uint64_t _passes = 0;
};

} // namespace Engine::UI
