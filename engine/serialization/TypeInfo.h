#pragma once
#include "engine/serialization/CallArgument.h"
#include "engine/serialization/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Serialization {

class DecodeContext;

/// The C++ type a reference must point at, with a check that works on any object.
struct TypeRequirement {
    std::type_index type = typeid(void);
    bool (*accepts)(Object&) = nullptr; // null: any object will do
    std::string name;                   // for messages ("Level", "ITrapBehavior")
};

/// One serialised field: its JSON name, a description of its kind and how to read and write it.
struct FieldInfo {
    std::string name;
    std::string kind;
    bool required = false;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> above; // exclusive lower bound
    /// Reads `json` into the field of `owner` (the described object); with a null owner it only
    /// checks the value and notes its references.
    std::function<void(const Json& json, void* owner, DecodeContext& context, const FieldInfo& self)> decode;
    std::function<Json(const void* owner)> encode;
};

/// One parameter of a callable method.
struct ParamInfo {
    ArgKind kind = ArgKind::Bool;
    bool nullable = false;       // a pointer or handle parameter, which takes null
    bool wantsComponent = false; // for objects: a component (or interface) rather than the GameObject
    TypeRequirement type;
};

/// A method that authored events may call.
struct MethodInfo {
    std::string name;
    std::vector<ParamInfo> params;
    /// Calls the method on `self`, a pointer to the described type. Answers false, without calling,
    /// when an argument no longer converts (its object has been destroyed).
    std::function<bool(void* self, std::span<const CallArgument> args)> invoke;
};

/// A rule the game survives but a designer should hear of at load (see TypeBuilder::Warn).
struct WarningRule {
    std::string field; // the field the warning names
    std::function<std::string(const void* owner)> check;
};

/// Everything the layer knows about one C++ type: its fields and methods in declared order.
class TypeInfo {
public:
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Whole-value checks run once a value's fields are read without error (see TypeBuilder::Check).
    std::vector<std::function<std::string(const void* owner)>> checks;
    /// Rules whose breach is only warned of, run once a data asset's references are filled.
    std::vector<WarningRule> warnings;
    /// From the Object base to the described type (components, assets, GameObject).
    void* (*self)(Object& object) = nullptr;
    /// A throwaway instance for type checks made before any scene exists (components only).
    std::unique_ptr<Object> (*makeDetached)() = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Adds a field or method; a second one of the same name is a programmer error (LANE_ASSERT).
    std::size_t AddField(FieldInfo field);
    void AddMethod(MethodInfo method);
    /// Whether an instance of this type meets `requirement` (its answer is remembered per type).
    bool Meets(const TypeRequirement& requirement) const;

private:
    mutable std::unordered_map<std::type_index, bool> _meets;
};

/// Reads a JSON object of fields into `owner` (null: check only): every declared field that is
/// present, errors for unknown keys and for missing required fields.
void DecodeFields(const TypeInfo& type, const Json& json, void* owner, DecodeContext& context);
/// The fields of `owner` as a JSON object, in declared order.
Json EncodeFields(const TypeInfo& type, const void* owner);

} // namespace Engine::Serialization
