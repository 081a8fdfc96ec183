/*
 * Forces every active layout controller under a root to run at once, placing parents before their
 * children because a child's layout may depend on the rectangle its parent gives it.
 */
#include "engine/ui/Layout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
void ApplyTree(GameObject& object) {
    // An inactive object ends the walk for its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* controller = dynamic_cast<ILayoutController*>(component); controller && component->IsActiveAndEnabled())
            controller->ApplyLayout(true);
    }
    for (Transform* child : object.GetTransform().Children()) ApplyTree(child->GetGameObject());
}
} // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) { ApplyTree(root.GetGameObject()); }

} // namespace Engine::UI
