/*
 * Holds an object's components and active flag, and tells the scene when the object's effective
 * activity changes so that it can run the hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // Set before Attach, because registration calls ActiveInHierarchy, which reads _transform.
    _transform = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_transform->Parent() ? &o->_transform->Parent()->GetGameObject() : nullptr)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Read before the flag changes. Under an inactive parent the answer is false both before and
    // after, so no hooks run.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    OnHierarchyActivityChanged(wasActive);
}

void GameObject::OnHierarchyActivityChanged(bool wasActive) {
    const bool isActive = ActiveInHierarchy();
    if (wasActive == isActive || _destroyQueued || _scene->Loading()) return;
    if (isActive)
        _scene->ActivateTree(*this);
    else
        _scene->DeactivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Registering may run Awake at once, so the owner must be set first.
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    _scene->Register(c);
}

} // namespace Engine
