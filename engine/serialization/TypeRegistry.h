#pragma once
#include "engine/core/GameObject.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Serialization {

/// A component type documents may name.
struct ComponentType {
    std::string name;
    const TypeInfo* info = nullptr;
    /// Adds one to `object` (null for Transform, which every object already has).
    Component& (*add)(GameObject& object) = nullptr;
};

/// A data-asset type a document's "type" may name.
struct AssetType {
    std::string name;
    const TypeInfo* info = nullptr;
    std::unique_ptr<DataAsset> (*create)() = nullptr;
};

/// The names documents use for C++ types. The game registers each of its component and data-asset
/// types once at start-up; tests make registries of their own. Transform and GameObject are known
/// from the start ("GameObject" is the target of calls such as SetActive).
class TypeRegistry {
public:
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// The registry the game and `--check-assets` use.
    static TypeRegistry& Global();

    /// Lets documents name the component type T as `name` (its declarations come from T's Describe).
    /// A name already taken, or reserved, is a programmer error (LANE_ASSERT).
    template <class T>
    void AddComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                      "a registered component is a default-constructible Component");
        Insert(ComponentType{std::move(name), &TypeOf<T>(), [](GameObject& object) -> Component& {
                                 return object.AddComponent<T>();
                             }});
    }

    /// Lets a document's "type" name the data-asset type T as `name`.
    template <class T>
    void AddAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T> && std::is_default_constructible_v<T>,
                      "a registered data asset is a default-constructible DataAsset");
        Insert(AssetType{std::move(name), &TypeOf<T>(), []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); }});
    }

    /// A registered type by name (Transform included), or null.
    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    /// The built-in entries: every object's Transform, and GameObject as the target of calls.
    const ComponentType& TransformType() const { return *FindComponent("Transform"); }
    const TypeInfo& GameObjectType() const { return _gameObject; }

    /// The document types that are not data assets.
    static constexpr std::string_view kTemplate = "Template";
    static constexpr std::string_view kScene = "Scene";

private:
    void Insert(ComponentType type);
    void Insert(AssetType type);
    void CheckNameIsFree(const std::string& name) const;

    std::map<std::string, ComponentType, std::less<>> _components;
    std::map<std::string, AssetType, std::less<>> _assets;
    TypeInfo _transform;
    TypeInfo _gameObject;
};

} // namespace Engine::Serialization
