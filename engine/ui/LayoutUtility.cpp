/*
 * Folds what the enabled layout elements of one object ask for into a single minimum, preferred
 * and flexible size per axis, and tells whether an object stays out of its parent's layout.
 * LayoutSizesOf feeds each component's answers into separate opinions, so one component may decide
 * the minimum while another decides the preferred size. The results are reconciled only after all
 * components have been heard.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine::UI {

namespace {

struct Opinion {
    float value = 0.0f;
    int priority = 0;
    bool given = false;

    void Consider(float candidate, int candidatePriority) {
        // A negative candidate is no opinion, whatever its priority: 50 at priority 0, then -1 at
        // priority 2, then 80 at priority 0 end as 80.
        if (candidate < 0.0f) return;
        // Without `given`, a first opinion of negative priority would lose to the initial 0.
        if (!given || candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
            given = true;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
};

} // namespace

AxisSizes LayoutSizesOf(const GameObject& object) {
    Opinion min[2], preferred[2], flexible[2];
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        AxisSizes sizes;
        if (auto* group = dynamic_cast<LayoutGroup*>(component)) {
            sizes = group->Measure(); // its children asked once for all six
        } else {
            sizes[0] = {element->MinWidth(), element->PreferredWidth(), element->FlexibleWidth()};
            sizes[1] = {element->MinHeight(), element->PreferredHeight(), element->FlexibleHeight()};
        }
        for (int axis = 0; axis < 2; ++axis) {
            min[axis].Consider(sizes[axis].min, priority);
            preferred[axis].Consider(sizes[axis].preferred, priority);
            flexible[axis].Consider(sizes[axis].flexible, priority);
        }
    }
    AxisSizes out;
    // The two winners may come from different components: a minimum of 120 and a preferred size of
    // 80 give a preferred size of 120.
    for (int axis = 0; axis < 2; ++axis)
        out[axis] = {min[axis].value, std::max(min[axis].value, preferred[axis].value), flexible[axis].value};
    return out;
}

bool IgnoresLayout(const GameObject& object) {
    for (const auto& owned : object.Components()) {
        const auto* element = dynamic_cast<const LayoutElement*>(owned.get());
        if (element && element->IgnoreLayout() && element->IsActiveAndEnabled()) return true;
    }
    return false;
}

} // namespace Engine::UI
