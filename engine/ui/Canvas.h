#pragma once
#include "engine/core/Component.h"
#include "engine/ui/CanvasDrawList.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// The root of a tree of interface elements, drawn over the world after every camera. Root
/// canvases draw in rising sorting order (and in the order they were enabled when equal); a
/// canvas inside another draws in its place in its parent's sequence, unless it overrides the
/// sorting, in which case it stands on its own with its own sorting order, above or below every
/// other canvas. Pointers hit canvases in the same order, topmost first, when the canvas (or the
/// one it draws within) has a GraphicRaycaster.
class Canvas final : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    /// The enabled canvas above this one, or null for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRoot() const { return ParentCanvas() == nullptr; }
    /// The root canvas this one belongs to (itself when it is a root).
    Canvas* RootCanvas();
    /// Whether this canvas draws on its own (a root, or overriding the sorting).
    bool DrawsOnItsOwn() const { return _overrideSorting || IsRoot(); }

    /// Pixels of the drawn frame per canvas unit; set by the root's scaler every frame.
    float ScaleFactor();
    void SetScaleFactor(float scale) { _scaleFactor = scale; }

    /// The root canvas that `object` is drawn in (itself or an ancestor), or null.
    static Canvas* RootOf(const GameObject& object);

    /// What this canvas drew in the last frame, when it draws on its own (the interface system's).
    CanvasDrawList& DrawList() { return _drawList; }

    static void Describe(Serialization::TypeBuilder<Canvas>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
    CanvasDrawList _drawList;
};

/// Marks a canvas whose elements pointers can hit.
class GraphicRaycaster final : public Component {
public:
    static void Describe(Serialization::TypeBuilder<GraphicRaycaster>&) {}
};

} // namespace Engine::UI
