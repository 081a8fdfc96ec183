/*
 * Each lookup here goes through the owning object, so it is valid only once GameObject::Attach has
 * set _gameObject, not in a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
Scene& Component::GetScene() const { return _gameObject->GetScene(); }
Time& Component::GetTime() const { return GetScene().GetTime(); }
TaskScheduler& Component::GetTasks() const { return GetScene().Tasks(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyQueued && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    Scene& scene = GetScene();
    // Storing the flag is enough in these cases: Scene::Activate reads _enabled when loading ends
    // or the object becomes active.
    if (_destroyQueued || scene.Loading() || !_gameObject->ActiveInHierarchy()) return;
    if (enabled)
        scene.Activate(*this);
    else
        scene.Disable(*this);
}

} // namespace Engine
