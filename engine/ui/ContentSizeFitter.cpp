/*
 * Resizes an element to the minimum or preferred size measured from its content, each axis by its
 * own fit mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace Engine::UI {

static auto DescribeEnum(FitMode) {
    using E = Serialization::EnumName<FitMode>;
    return std::array{E{"Unconstrained", FitMode::Unconstrained}, E{"MinSize", FitMode::MinSize},
                      E{"PreferredSize", FitMode::PreferredSize}};
}

void ContentSizeFitter::ApplyLayout(bool /*force*/) {
    // With both axes unconstrained there is nothing to set, so the measuring is skipped too.
    if (_horizontalFit == FitMode::Unconstrained && _verticalFit == FitMode::Unconstrained) return;
    RectTransform& rect = RectOf(GetGameObject());
    // Starting from the current size keeps an unconstrained axis as it is: a 200 by 50 element
    // fitted only vertically to a preferred 80 becomes 200 by 80.
    glm::vec2 size = rect.GetRect().size;
    const FitMode fits[2] = {_horizontalFit, _verticalFit};
    const AxisSizes sizes = LayoutSizesOf(GetGameObject());
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        size[axis] = fits[axis] == FitMode::MinSize ? sizes[axis].min : sizes[axis].preferred;
    }
    rect.SetSize(size);
}

void ContentSizeFitter::Describe(Serialization::TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::_horizontalFit);
    type.Field("verticalFit", &ContentSizeFitter::_verticalFit);
}

} // namespace Engine::UI
