#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutUtility.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

class RectTransform;

/// Room kept free inside a group's rectangle, in canvas units. Documents write it as an object
/// of the four sides, any left out being 0:
///
///     "padding": {"left": 24, "right": 24, "top": 12, "bottom": 12}
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    /// Both sides along `axis` (0: left and right, 1: top and bottom).
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    /// The side a layout starts from along `axis`: the left, or the top.
    float Start(int axis) const { return axis == 0 ? left : top; }
    bool operator==(const RectOffset&) const = default;
};
void Describe(Serialization::TypeBuilder<RectOffset>& type);

/// Places the active children of its object in a row (HorizontalLayoutGroup, from the left) or a
/// column (VerticalLayoutGroup, from the top), inside its padding and `spacing` apart. Each child
/// takes its minimum size, then grows towards its preferred size as room allows, then shares what
/// is left by its flexible size; children the group does not size keep their own, placed in their
/// cells by the alignment. Across the line, a sized child fills the room up to its preferred
/// size (all of it when flexible); the alignment places what does not fill. `childForceExpand`
/// gives every child a flexible size of at least 1, spreading them over the whole line.
///
/// As an element of an outer layout, the group asks for its padding, its children and the
/// spacing between them along the line, and for its padding and its largest child across.
///
/// The group places its children only when something they depend on changed: its rectangle, its
/// settings, which children take part (added, removed, shown, hidden, ignoring layout) or what
/// they ask for. It keeps what it last placed from, so an unchanged frame costs one comparison
/// and allocates nothing. A ContentSizeFitter on the same object sizes it first.
///
///     {"type": "VerticalLayoutGroup", "fields": {"padding": {"left": 24, "right": 24, "top": 12},
///       "spacing": 16, "childAlignment": "UpperCenter", "childControlWidth": true,
///       "childControlHeight": true, "childForceExpandWidth": true, "childForceExpandHeight": false,
///       "reverseArrangement": false}}
class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }
    /// Lays the children out from the other end: the right, or the bottom.
    void SetReverseArrangement(bool value) { _reverseArrangement = value; }

    void ApplyLayout(bool force) override;
    /// How many times the group has placed its children.
    std::uint64_t Placements() const { return _placements; }

    /// What the group asks for along each axis, from its children as they are now.
    AxisSizes Measure();
    float MinWidth() override { return Measure()[0].min; }
    float PreferredWidth() override { return Measure()[0].preferred; }
    float FlexibleWidth() override { return Measure()[0].flexible; }
    float MinHeight() override { return Measure()[1].min; }
    float PreferredHeight() override { return Measure()[1].preferred; }
    float FlexibleHeight() override { return Measure()[1].flexible; }

    static void Describe(Serialization::TypeBuilder<LayoutGroup>& type);

protected:
    /// `vertical`: a column; otherwise a row.
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void OnEnable() override { _placed.valid = false; }

private:
    struct Child {
        RectTransform* rect = nullptr; // valid during one call only
        ObjectId id;
        AxisSizes along;
        glm::vec2 size{0.0f}; // its own, along the axes the group does not size
        glm::vec2 pivot{0.0f};
        bool operator==(const Child& other) const {
            return id == other.id && along == other.along && size == other.size && pivot == other.pivot;
        }
    };
    struct Settings {
        RectOffset padding;
        float spacing;
        Alignment childAlignment;
        bool controlSize[2];
        bool forceExpand[2];
        bool reverse;
        bool operator==(const Settings&) const = default;
    };
    /// What the children were last placed from.
    struct Inputs {
        bool valid = false;
        Settings settings{};
        std::uint64_t rectGeneration = 0;
        std::vector<Child> children;
    };

    Settings CurrentSettings() const;
    void CollectChildren(std::vector<Child>& out, const Settings& settings) const;
    static void MeasureChildren(std::vector<Child>& children);
    LayoutSizes ChildSizes(const Child& child, int axis, const Settings& settings) const;
    LayoutSizes Totals(const std::vector<Child>& children, int axis, const Settings& settings) const;
    void PlaceAlongLine(const Inputs& inputs, int axis, float size);
    void PlaceAcrossLine(const Inputs& inputs, int axis, float size);
    float StartOffset(const Settings& settings, int axis, float size, float contentSize) const;
    static void PlaceChild(const Child& child, int axis, float position, float size);
    void RunOwnFitters(bool force);

    bool _vertical;
    RectOffset _padding;
    float _spacing = 0.0f;
    Alignment _childAlignment = Alignment::UpperLeft;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _reverseArrangement = false;

    Inputs _placed;
    std::uint64_t _placements = 0;
    Inputs _current;                // filled each frame, then kept as _placed when it differs
    std::vector<Child> _measuring;  // for Measure, which outer layouts call during our own pass
};

/// Children in a row, from the left.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    static void Describe(Serialization::TypeBuilder<HorizontalLayoutGroup>& type);
};

/// Children in a column, from the top.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    static void Describe(Serialization::TypeBuilder<VerticalLayoutGroup>& type);
};

} // namespace Engine::UI
