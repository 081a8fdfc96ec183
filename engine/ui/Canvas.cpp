/*
 * Places a canvas among nested ones by walking up the transforms, and keeps it registered with the
 * scene's UISystem while it is enabled. Parent and root are searched for again on each call, so
 * moving or disabling a canvas shows in the next answer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

Canvas* Canvas::ParentCanvas() const {
    // Begins at the parent, so a canvas never finds itself; a disabled canvas is passed over and
    // the walk goes on above it.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        for (const auto& component : t->GetGameObject().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && canvas->Enabled() && canvas->IsAlive())
                return canvas;
    return nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return root;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // Unlike ParentCanvas, this begins at the object itself and does not stop at a match: the last
    // one found, the topmost, wins.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (const auto& component : t->GetGameObject().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && canvas->Enabled() && canvas->IsAlive())
                root = canvas;
    return root;
}

float Canvas::ScaleFactor() { return IsRoot() ? _scaleFactor : RootCanvas()->_scaleFactor; }

void Canvas::OnEnable() { GetScene().System<UISystem>().AddCanvas(*this); }

void Canvas::OnDisable() { GetScene().System<UISystem>().RemoveCanvas(*this); }

void Canvas::Describe(Serialization::TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::_sortingOrder);
    type.Field("overrideSorting", &Canvas::_overrideSorting);
}

} // namespace Engine::UI
