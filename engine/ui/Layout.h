#pragma once

namespace Engine::UI {

class RectTransform;

/// A component that places the rectangles below it (a layout group) or sizes its own (a fitter).
/// The interface asks every active one once a frame, parents before children, before the
/// canvases are drawn; it should act only when what it depends on changed.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// Places or sizes; `force` asks for it even if nothing seems to have changed.
    virtual void ApplyLayout(bool force) = 0;
};

/// A component that tells layouts how big its element would like to be (a text, an image, a
/// layout element that overrides them, a group from its children). Negative means no opinion.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float PreferredWidth() { return -1.0f; }
    virtual float PreferredHeight() { return -1.0f; }
    virtual float MinWidth() { return -1.0f; }
    virtual float MinHeight() { return -1.0f; }
    virtual float FlexibleWidth() { return -1.0f; }
    virtual float FlexibleHeight() { return -1.0f; }
    /// Among several on one object, the highest priority's opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

/// Lays out the tree under `root` at once (layout controllers from the top down), instead of
/// waiting for the frame's pass: for code that must read the placed rectangles right away.
void ForceRebuildLayoutImmediate(RectTransform& root);

} // namespace Engine::UI
