/*
 * Keeps the names documents use for component and data-asset types in two maps that share one set
 * of names. Registration passes through Insert, which checks the name before storing the entry;
 * the two Find methods then look it up and answer null for an unknown name. The constructor adds
 * the built-in Transform directly, and describes GameObject without putting it in either map.
 */
#include "engine/serialization/TypeRegistry.h"

#include "engine/core/Assert.h"

namespace Engine::Serialization {

TypeRegistry::TypeRegistry() {
    _transform.name = "Transform";
    _transform.self = [](Object& object) -> void* { return static_cast<Transform*>(&object); };
    _transform.makeDetached = []() -> std::unique_ptr<Object> { return std::make_unique<Transform>(); };
    // The entry points into this registry's own _transform, so it is valid only as long as the
    // registry itself.
    _components.emplace("Transform", ComponentType{"Transform", &_transform, nullptr});

    _gameObject.name = "GameObject";
    _gameObject.self = [](Object& object) -> void* { return static_cast<GameObject*>(&object); };
    TypeBuilder<GameObject> builder(_gameObject, [](void* owner) { return static_cast<GameObject*>(owner); });
    builder.Method("SetActive", &GameObject::SetActive);
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::CheckNameIsFree(const std::string& name) const {
    LANE_ASSERT(!name.empty() && name != "GameObject" && name != kTemplate && name != kScene &&
                    !_components.contains(name) && !_assets.contains(name),
                "the type name \"" + name + "\" is empty, reserved or already registered");
}

void TypeRegistry::Insert(ComponentType type) {
    CheckNameIsFree(type.name);
    // The key is a separate copy because the next line moves the type, name included.
    const std::string name = type.name;
    _components.emplace(name, std::move(type));
}

void TypeRegistry::Insert(AssetType type) {
    CheckNameIsFree(type.name);
    const std::string name = type.name;
    _assets.emplace(name, std::move(type));
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : &found->second;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : &found->second;
}

} // namespace Engine::Serialization
