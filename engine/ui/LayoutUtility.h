#pragma once
#include <array>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

/// What an element asks for along one axis, as layouts read it: at least `min`, ideally
/// `preferred` (never below min), and a share `flexible` of any room left over.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    bool operator==(const LayoutSizes&) const = default;
};

/// The sizes along each axis, by axis: [0] across, [1] up.
using AxisSizes = std::array<LayoutSizes, 2>;

/// The sizes of `object` from its enabled ILayoutElements: for each of the six, the highest
/// priority's opinion wins (the largest among equals); no opinion counts as 0.
AxisSizes LayoutSizesOf(const GameObject& object);

/// Whether an enabled LayoutElement on `object` takes it out of its parent's layout.
bool IgnoresLayout(const GameObject& object);

} // namespace Engine::UI
