#pragma once
// Ref<T> fields: a data asset by GUID, or an object or component of the same document by path.
#include "engine/core/GameObject.h"
#include "engine/serialization/Codec.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeName.h"

#include <type_traits>

namespace Engine::Serialization {

/// The requirement "is a T", checkable on any object.
template <class T>
TypeRequirement RequirementFor() {
    return {typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }, ShortTypeName<T>()};
}

template <class T>
concept DataAssetClass = std::is_base_of_v<DataAsset, T>;
template <class T>
concept SceneObjectClass = std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>;

/// A shared data asset, written as its GUID.
template <DataAssetClass T>
struct Codec<Ref<T>> {
    static std::string Kind() { return ShortTypeName<T>() + " asset GUID"; }
    static void Decode(const Json& json, Ref<T>& value, DecodeContext& context) {
        value = Ref<T>(dynamic_cast<T*>(context.ResolveAsset(json, RequirementFor<T>())));
    }
    static Json Encode(const Ref<T>& value) {
        if (const T* asset = value.Get()) return asset->AssetGuid().ToString();
        return nullptr;
    }
};

/// An object or component of the same document, written as its path.
template <SceneObjectClass T>
struct Codec<Ref<T>> {
    static std::string Kind() { return "path to " + ShortTypeName<T>(); }
    static void Decode(const Json& json, Ref<T>& value, DecodeContext& context) {
        const ObjectRequirement requirement{!std::is_same_v<T, GameObject>, RequirementFor<T>(), true};
        value = Ref<T>(dynamic_cast<T*>(context.ResolveObject(json, requirement)));
    }
    /// Paths only mean something inside their document, which data assets do not have.
    static Json Encode(const Ref<T>&) { return nullptr; }
};

} // namespace Engine::Serialization
