/*
 * Arranges child rectangles in a row or column and reports how much room they would need.
 * ApplyLayout gathers settings and child measurements into _current, compares them with _placed,
 * and returns early if nothing differs. Otherwise it places widths, measures again, places heights
 * and swaps the two records. Measure uses the same collecting and summing steps but moves nothing.
 * Axis 0 is width and axis 1 is height throughout, and _vertical decides which of them runs along
 * the line.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Engine::UI {

void Describe(Serialization::TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

LayoutGroup::Settings LayoutGroup::CurrentSettings() const {
    return {_padding,
            _spacing,
            _childAlignment,
            {_childControlWidth, _childControlHeight},
            {_childForceExpandWidth, _childForceExpandHeight},
            _reverseArrangement};
}

void LayoutGroup::ApplyLayout(bool force) {
    // The object's own fitters may resize the group, so they run before its rectangle and
    // generation are read, wherever they stand in the component order.
    RunOwnFitters(force);
    RectTransform& rect = RectOf(GetGameObject());
    _current.valid = true;
    _current.settings = CurrentSettings();
    _current.rectGeneration = rect.Generation();
    CollectChildren(_current.children, _current.settings);
    MeasureChildren(_current.children);
    // _placed becomes valid only through the swap at the end, so the first call always places.
    if (!force && _placed.valid && _current.settings == _placed.settings &&
        _current.rectGeneration == _placed.rectGeneration && _current.children == _placed.children)
        return;

    ++_placements;
    const glm::vec2 size = rect.GetRect().size;
    const int along = _vertical ? 1 : 0;
    // Widths first: a child's height may follow its width (wrapped text), so heights are asked
    // for again once the widths are placed.
    if (along == 0) PlaceAlongLine(_current, 0, size.x);
    else PlaceAcrossLine(_current, 0, size.x);
    // The fresh measurements also end up in _placed, so the next call compares against sizes taken
    // after the widths were set.
    MeasureChildren(_current.children);
    if (along == 1) PlaceAlongLine(_current, 1, size.y);
    else PlaceAcrossLine(_current, 1, size.y);
    std::swap(_placed, _current);
}

// Works in its own buffer, so measuring does not disturb the records ApplyLayout compares.
AxisSizes LayoutGroup::Measure() {
    const Settings settings = CurrentSettings();
    CollectChildren(_measuring, settings);
    MeasureChildren(_measuring);
    return {Totals(_measuring, 0, settings), Totals(_measuring, 1, settings)};
}

void LayoutGroup::RunOwnFitters(bool force) {
    const auto& components = GetGameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(components[i].get()); fitter && fitter->IsActiveAndEnabled())
            fitter->ApplyLayout(force);
}

void LayoutGroup::CollectChildren(std::vector<Child>& out, const Settings& settings) const {
    out.clear();
    for (Transform* transform : GetTransform().Children()) {
        GameObject& object = transform->GetGameObject();
        // A skipped child leaves no entry, so it takes neither room nor a spacing gap.
        if (!object.ActiveSelf() || !object.IsAlive() || IgnoresLayout(object)) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect) continue;
        Child& child = out.emplace_back();
        child.rect = rect;
        child.id = object.Id();
        // What the group sizes itself is no input: placing it must not count as a change.
        if (!settings.controlSize[0] || !settings.controlSize[1]) {
            const glm::vec2 size = rect->GetRect().size;
            child.size = {settings.controlSize[0] ? 0.0f : size.x, settings.controlSize[1] ? 0.0f : size.y};
        }
        child.pivot = rect->Pivot();
    }
}

void LayoutGroup::MeasureChildren(std::vector<Child>& children) {
    for (Child& child : children) child.along = LayoutSizesOf(child.rect->GetGameObject());
}

// On an axis the group does not control, the child's present size serves as both minimum and
// preferred. Forced expansion raises the flexible share to at least 1, but a share of 3 stays 3.
LayoutSizes LayoutGroup::ChildSizes(const Child& child, int axis, const Settings& settings) const {
    LayoutSizes sizes = settings.controlSize[axis] ? child.along[axis]
                                                   : LayoutSizes{child.size[axis], child.size[axis], 0.0f};
    if (settings.forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LayoutGroup::Totals(const std::vector<Child>& children, int axis, const Settings& settings) const {
    // True for width in a horizontal group and for height in a vertical one.
    const bool alongLine = (axis == 1) == _vertical;
    const float padding = settings.padding.Along(axis);
    LayoutSizes total{padding, padding, 0.0f};
    for (const Child& child : children) {
        const LayoutSizes sizes = ChildSizes(child, axis, settings);
        if (alongLine) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            // Across the line children lie side by side, so the largest decides: preferred widths
            // of 50 and 80 with 20 of padding give 100, not 150.
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (alongLine && children.size() > 1) {
        // Gaps lie only between children: three with a spacing of 10 add 20. An empty group needs
        // just its padding.
        const float gaps = settings.spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float LayoutGroup::StartOffset(const Settings& settings, int axis, float size, float contentSize) const {
    // With a size of 300, content of 160 and padding of 10 on both sides, the surplus is 120; an
    // alignment fraction of 0.5 starts the content at 10 + 60 = 70.
    const float surplus = size - contentSize - settings.padding.Along(axis);
    return settings.padding.Start(axis) + surplus * AlignmentFraction(settings.childAlignment, axis);
}

void LayoutGroup::PlaceAlongLine(const Inputs& inputs, int axis, float size) {
    const Settings& settings = inputs.settings;
    const std::vector<Child>& children = inputs.children;
    const LayoutSizes totals = Totals(children, axis, settings);
    float position = settings.padding.Start(axis);
    float perFlexible = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        // Room beyond every preferred size: shared by the flexible, or the line moves as aligned.
        if (totals.flexible > 0.0f) perFlexible = surplus / totals.flexible;
        else position = StartOffset(settings, axis, size, totals.preferred - settings.padding.Along(axis));
    }
    // Short of every preferred size: each child gets its minimum and the same part of the way on.
    const float towardsPreferred =
        totals.preferred > totals.min ? std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f) : 0.0f;
    // For minimums of 20 and 40, preferred sizes of 60 and 80 and a size of 80, the fraction above
    // is (80 - 60) / (140 - 60) = 0.25, so the cells are 30 and 50. Below the total minimum it is
    // 0, and the line overflows.
    const float alignment = AlignmentFraction(settings.childAlignment, axis);
    const std::size_t count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Reversing changes only which child comes next; positions still grow from the start
        // padding.
        const Child& child = children[settings.reverse ? count - 1 - i : i];
        const LayoutSizes sizes = ChildSizes(child, axis, settings);
        const float cell = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
        // A controlled child fills its cell. Any other keeps its size and is aligned inside: 50 in
        // a cell of 90 at a fraction of 0.5 moves by 20.
        if (settings.controlSize[axis]) PlaceChild(child, axis, position, cell);
        else PlaceChild(child, axis, position + (cell - child.size[axis]) * alignment, child.size[axis]);
        position += cell + settings.spacing;
    }
}

void LayoutGroup::PlaceAcrossLine(const Inputs& inputs, int axis, float size) {
    const Settings& settings = inputs.settings;
    const float inner = size - settings.padding.Along(axis);
    const float alignment = AlignmentFraction(settings.childAlignment, axis);
    for (const Child& child : inputs.children) {
        const LayoutSizes sizes = ChildSizes(child, axis, settings);
        // A flexible child takes the full inner size, others at most their preferred size, and the
        // minimum wins over both. With an inner size of 80, a preferred 50 stays 50, but a minimum
        // of 90 overflows.
        const float room = std::max(sizes.min, std::min(inner, sizes.flexible > 0.0f ? size : sizes.preferred));
        const float start = StartOffset(settings, axis, size, room);
        if (settings.controlSize[axis]) PlaceChild(child, axis, start, room);
        else PlaceChild(child, axis, start + (room - child.size[axis]) * alignment, child.size[axis]);
    }
}

void LayoutGroup::PlaceChild(const Child& child, int axis, float position, float size) {
    // From the group's upper-left corner, rightwards and downwards.
    RectTransform& rect = *child.rect;
    // Both anchors meet at the upper-left corner, so the size delta is the size itself and the
    // offset is measured from that corner. Only the given axis of size and position is written,
    // leaving the other to its own pass.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    glm::vec2 sizeDelta = rect.SizeDelta();
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    glm::vec2 anchored = rect.AnchoredPosition();
    // Offsets lead to the pivot, and y grows upwards, hence the minus. A child at position 10, 40
    // high with a pivot of 0.25, gets -(10 + 40 * 0.75) = -40.
    anchored[axis] = axis == 0 ? position + size * child.pivot.x : -(position + size * (1.0f - child.pivot.y));
    rect.SetAnchoredPosition(anchored);
}

void LayoutGroup::Describe(Serialization::TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding);
    type.Field("spacing", &LayoutGroup::_spacing);
    type.Field("childAlignment", &LayoutGroup::_childAlignment);
    type.Field("childControlWidth", &LayoutGroup::_childControlWidth);
    type.Field("childControlHeight", &LayoutGroup::_childControlHeight);
    type.Field("childForceExpandWidth", &LayoutGroup::_childForceExpandWidth);
    type.Field("childForceExpandHeight", &LayoutGroup::_childForceExpandHeight);
    type.Field("reverseArrangement", &LayoutGroup::_reverseArrangement);
}

// Adds no fields of its own; the direction of the line is not among the serialized ones.
void HorizontalLayoutGroup::Describe(Serialization::TypeBuilder<HorizontalLayoutGroup>& type) { type.Base<LayoutGroup>(); }

void VerticalLayoutGroup::Describe(Serialization::TypeBuilder<VerticalLayoutGroup>& type) { type.Base<LayoutGroup>(); }

} // namespace Engine::UI
