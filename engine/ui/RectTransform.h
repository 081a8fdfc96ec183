#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

/// Where an interface element stands within its parent's rectangle, in canvas units with y up:
/// two anchors (fractions of the parent's rectangle), a pivot (a fraction of its own), the
/// position of the pivot from the anchors' reference point and the size beyond the anchors' span.
/// From the parent's rectangle P:
///
///     A0 = P.min + P.size * anchorMin,  A1 = P.min + P.size * anchorMax
///     size = A1 - A0 + sizeDelta
///     pivot point = lerp(A0, A1, pivot) + anchoredPosition
///
/// Its own rectangle is kept relative to its pivot point, which becomes its object's local
/// position; scale and rotation stay the Transform's. The rectangle is worked out when asked for
/// and again only after a real change: an equal value changes nothing, and each real change of
/// the rectangle moves its generation, which is how children and graphics know to follow.
class RectTransform final : public Component {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 value) { Assign(_anchorMin, value); }
    void SetAnchorMax(glm::vec2 value) { Assign(_anchorMax, value); }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(glm::vec2 value) { Assign(_pivot, value); }
    void SetAnchoredPosition(glm::vec2 value) { Assign(_anchoredPosition, value); }
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    void SetSizeDelta(glm::vec2 value) { Assign(_sizeDelta, value); }
    /// Makes the rectangle exactly `size` with the anchors as they are.
    void SetSize(glm::vec2 size);
    void SetWidth(float width) { SetSize({width, GetRect().size.y}); }
    void SetHeight(float height) { SetSize({GetRect().size.x, height}); }

    /// Its rectangle in its own space (its pivot point at the origin).
    const Rect& GetRect();
    glm::vec2 Size() { return GetRect().size; }
    /// Moves each time the rectangle (or where it stands in its parent) really changes.
    std::uint64_t Generation() {
        GetRect();
        return _generation;
    }

    /// The rectangle of the nearest ancestor that has one, or null.
    RectTransform* ParentRect() const;
    /// The centre of the rectangle in world space (the canvas's space for a canvas at the origin).
    glm::vec3 WorldCenter();

    static void Describe(Serialization::TypeBuilder<RectTransform>& type);

protected:
    void Awake() override;

private:
    void Assign(glm::vec2& field, glm::vec2 value) {
        if (field == value) return;
        field = value;
        _dirty = true;
    }
    void Recompute(const Rect& parent);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};

    Rect _rect;
    glm::vec2 _pivotPoint{0.0f};
    bool _dirty = true;
    std::uint64_t _generation = 1;
    ObjectId _parentSeen;
    std::uint64_t _parentGenerationSeen = 0;
};

} // namespace Engine::UI
