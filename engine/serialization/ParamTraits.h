/*
 * Chooses at compile time, from a parameter's type, how an authored argument is described, tested,
 * read and built. Plain values match the argument's stored type exactly, while pointers,
 * references and Ref handles go through the shared helpers in Detail, which find the live object
 * and cast it. Convertible must have answered true before Convert is called: Convert does not
 * report a mismatch as an authored error.
 */
#pragma once
// How a C++ parameter of a callable method maps to an argument of an authored call.
#include "engine/core/GameObject.h"
#include "engine/serialization/CallArgument.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/RefCodec.h"
#include "engine/serialization/TypeInfo.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine::Serialization {

namespace Detail {

// Tells Ref<T> from other types and gives its T. Strip const and references first, or the match
// fails.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class U>
Object* ToObject(U* pointer) {
    using Plain = std::remove_const_t<U>;
    // Const is dropped because the handle is a Ref<Object>. An interface need not derive from
    // Object, so it is reached by a dynamic cast, which gives null if the instance is not an
    // Object.
    auto* plain = const_cast<Plain*>(pointer);
    if constexpr (std::is_base_of_v<Object, Plain>)
        return plain;
    else
        return plain ? dynamic_cast<Object*>(plain) : nullptr;
}

/// The object behind an argument as a U, or null (for an authored null, or a destroyed object).
template <class U>
U* ArgumentAs(const CallArgument& argument) {
    const auto* object = std::get_if<ObjectArgument>(&argument);
    if (!object || object->null) return nullptr;
    return dynamic_cast<U*>(object->ref.Get());
}

template <class U>
ParamInfo ObjectParam(bool nullable) {
    // The kind follows from the class: DataAsset and its subclasses are assets, the rest objects.
    // The third value is false for GameObject alone.
    const bool asset = std::is_base_of_v<DataAsset, U>;
    return {asset ? ArgKind::Asset : ArgKind::Object, nullable, !std::is_same_v<U, GameObject>,
            RequirementFor<U>()};
}

template <class U>
bool ObjectConvertible(const CallArgument& argument, bool nullable) {
    // An authored null passes only where null is allowed. An argument that names an object which
    // is destroyed or of another type fails even for a nullable parameter.
    const auto* object = std::get_if<ObjectArgument>(&argument);
    if (!object) return false;
    if (object->null) return nullable;
    return ArgumentAs<U>(argument) != nullptr;
}

} // namespace Detail

/// Parameter kinds: bool, int, float, std::string (by value or const reference), and a scene
/// object, component, interface or data asset taken as T* or Ref<T> (which accept null) or T&.
template <class P>
struct ParamTraits {
    // Types that match no specialisation below, such as double, end here.
    static constexpr bool kSupported = false;
};

template <class P>
    requires std::is_same_v<std::remove_cvref_t<P>, bool> || std::is_same_v<std::remove_cvref_t<P>, std::int32_t> ||
             std::is_same_v<std::remove_cvref_t<P>, float> || std::is_same_v<std::remove_cvref_t<P>, std::string>
struct ParamTraits<P> {
    using Value = std::remove_cvref_t<P>;
    static constexpr bool kSupported = true;
    static constexpr ArgKind kKind = std::is_same_v<Value, bool>           ? ArgKind::Bool
                                     : std::is_same_v<Value, std::int32_t> ? ArgKind::Int
                                     : std::is_same_v<Value, float>        ? ArgKind::Float
                                                                           : ArgKind::String;
    static ParamInfo Info() { return {kKind, false, false, {}}; }
    // No numeric conversion: an int argument does not fit a float parameter.
    static bool Convertible(const CallArgument& argument) { return std::holds_alternative<Value>(argument); }
    // Refers into the argument, which must outlive the result. A wrong type throws
    // std::bad_variant_access.
    static const Value& Convert(const CallArgument& argument) { return std::get<Value>(argument); }
    static CallArgument ToArgument(const Value& value) { return value; }
};

template <class U>
    requires std::is_class_v<U>
struct ParamTraits<U*> {
    using Target = std::remove_const_t<U>;
    static constexpr bool kSupported = true;
    static ParamInfo Info() { return Detail::ObjectParam<Target>(true); }
    static bool Convertible(const CallArgument& argument) { return Detail::ObjectConvertible<Target>(argument, true); }
    static U* Convert(const CallArgument& argument) { return Detail::ArgumentAs<Target>(argument); }
    // The null flag comes from the pointer, not the cast. An interface instance that is no Object
    // is thus refused later instead of passing as an authored null.
    static CallArgument ToArgument(U* value) { return ObjectArgument{Ref<Object>(Detail::ToObject(value)), value == nullptr}; }
};

// Strings and Ref handles are excluded, so const std::string& and const Ref<T>& match their own
// specialisations without ambiguity.
template <class U>
    requires std::is_class_v<U> && (!std::is_same_v<std::remove_const_t<U>, std::string>) &&
             (!Detail::IsRef<std::remove_const_t<U>>::value)
struct ParamTraits<U&> {
    using Target = std::remove_const_t<U>;
    static constexpr bool kSupported = true;
    static ParamInfo Info() { return Detail::ObjectParam<Target>(false); }
    static bool Convertible(const CallArgument& argument) { return Detail::ObjectConvertible<Target>(argument, false); }
    // Dereferences without a check, so the object must still be alive after Convertible answered
    // true.
    static U& Convert(const CallArgument& argument) { return *Detail::ArgumentAs<Target>(argument); }
    static CallArgument ToArgument(U& value) { return ObjectArgument{Ref<Object>(Detail::ToObject(&value)), false}; }
};

template <class P>
    requires Detail::IsRef<std::remove_cvref_t<P>>::value
struct ParamTraits<P> {
    using Target = typename Detail::IsRef<std::remove_cvref_t<P>>::Target;
    static constexpr bool kSupported = true;
    static ParamInfo Info() { return Detail::ObjectParam<Target>(true); }
    static bool Convertible(const CallArgument& argument) { return Detail::ObjectConvertible<Target>(argument, true); }
    static Ref<Target> Convert(const CallArgument& argument) { return Ref<Target>(Detail::ArgumentAs<Target>(argument)); }
    static CallArgument ToArgument(const Ref<Target>& value) {
        // A handle whose object is gone becomes an authored null, which pointer and Ref parameters
        // accept and T& refuses.
        return ObjectArgument{Ref<Object>(Detail::ToObject(value.Get())), !value.Alive()};
    }
};

} // namespace Engine::Serialization
