/*
 * Works out a rectangle from its parent's rectangle and its own anchors when asked, and writes the
 * pivot point into the object's Transform. GetRect asks the nearest ancestor rectangle for its
 * generation, which refreshes that one first, so one query brings the whole chain up to date from
 * the top down. A changed setting, another parent or a new parent generation leads to a recompute.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine::UI {

void RectTransform::Awake() { GetRect(); }

RectTransform* RectTransform::ParentRect() const {
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* rect = t->GetGameObject().GetComponent<RectTransform>()) return rect;
    return nullptr;
}

const Rect& RectTransform::GetRect() {
    RectTransform* parent = ParentRect();
    const ObjectId parentId = parent ? parent->Id() : ObjectId{};
    // Generation refreshes the parent, so this has to come before its _rect is read directly
    // below.
    const std::uint64_t parentGeneration = parent ? parent->Generation() : 0;
    if (_dirty || parentId != _parentSeen || parentGeneration != _parentGenerationSeen) {
        _parentSeen = parentId;
        _parentGenerationSeen = parentGeneration;
        Recompute(parent ? parent->_rect : Rect{});
    }
    return _rect;
}

void RectTransform::Recompute(const Rect& parent) {
    _dirty = false;
    const glm::vec2 a0 = parent.min + parent.size * _anchorMin;
    const glm::vec2 a1 = parent.min + parent.size * _anchorMax;
    const glm::vec2 size = a1 - a0 + _sizeDelta;
    const glm::vec2 pivotPoint = a0 + (a1 - a0) * _pivot + _anchoredPosition;
    const Rect rect{-size * _pivot, size};
    // An equal result keeps the generation, so children are not made to recompute.
    if (rect == _rect && pivotPoint == _pivotPoint) return;
    _rect = rect;
    _pivotPoint = pivotPoint;
    ++_generation;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({pivotPoint, transform.LocalPosition().z});
}

void RectTransform::SetSize(glm::vec2 size) {
    RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent ? parent->GetRect().size : glm::vec2(0.0f);
    // Solves the size formula for sizeDelta: in a parent 200 wide with anchors 0 and 0.5, a width
    // of 150 needs a delta of 50.
    SetSizeDelta(size - parentSize * (_anchorMax - _anchorMin));
}

glm::vec3 RectTransform::WorldCenter() {
    const Rect& rect = GetRect();
    return GetTransform().TransformPoint({rect.Center(), 0.0f});
}

void RectTransform::Describe(Serialization::TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("anchoredPosition", &RectTransform::_anchoredPosition);
    type.Field("sizeDelta", &RectTransform::_sizeDelta);
}

} // namespace Engine::UI
