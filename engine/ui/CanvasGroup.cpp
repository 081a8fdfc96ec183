/*
 * Adds up the settings of nested groups into one GroupState: Under takes a known state one group
 * further down, while Of gathers the whole by walking up from an object. Alphas multiply and flags
 * combine with a logical and, so one group that refuses is enough.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine::UI {

GroupState GroupState::Under(const CanvasGroup& group) const {
    // The state so far is dropped, not combined: a group of alpha 1 inside one of 0.5 gives 1.
    if (group.IgnoreParentGroups()) return {group.Alpha(), group.Interactable(), group.BlocksRaycasts()};
    return {alpha * group.Alpha(), interactable && group.Interactable(), blocksRaycasts && group.BlocksRaycasts()};
}

GroupState GroupState::Of(const GameObject& object) {
    // Walked from the object up; a group that ignores its parents ends the walk.
    GroupState state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->Enabled() || !group->IsAlive()) continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            // Checked after the group's own values are taken in: alpha 0.5 on the object and 0.8
            // on a parent that ignores its parents give 0.4, whatever stands higher.
            if (group->IgnoreParentGroups()) return state;
        }
    }
    return state;
}

void CanvasGroup::Describe(Serialization::TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Min(0).Max(1);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    type.Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

} // namespace Engine::UI
