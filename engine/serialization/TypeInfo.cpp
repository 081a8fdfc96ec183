/*
 * Finds and registers a type's fields and methods by name, and moves values between JSON and C++
 * objects through the functions stored with each field. Decoding gathers errors in the context
 * instead of stopping at the first bad field, and whole-value checks follow only when the fields
 * read cleanly.
 */
#include "engine/serialization/TypeInfo.h"

#include "engine/core/Assert.h"
#include "engine/serialization/DecodeContext.h"

namespace Engine::Serialization {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

std::size_t TypeInfo::AddField(FieldInfo field) {
    LANE_ASSERT(!FindField(field.name), name + " declares the field \"" + field.name + "\" twice");
    fields.push_back(std::move(field));
    // Answers an index because a pointer into the vector would dangle once a later field makes it
    // reallocate.
    return fields.size() - 1;
}

void TypeInfo::AddMethod(MethodInfo method) {
    LANE_ASSERT(!FindMethod(method.name), name + " declares the method \"" + method.name + "\" twice");
    methods.push_back(std::move(method));
}

bool TypeInfo::Meets(const TypeRequirement& requirement) const {
    if (!requirement.accepts) return true;
    if (const auto known = _meets.find(requirement.type); known != _meets.end()) return known->second;
    bool meets = false;
    // Without makeDetached, as for an abstract component, no probe exists and the answer is false.
    if (makeDetached) {
        const std::unique_ptr<Object> probe = makeDetached();
        meets = requirement.accepts(*probe);
    }
    _meets.emplace(requirement.type, meets);
    return meets;
}

void DecodeFields(const TypeInfo& type, const Json& json, void* owner, DecodeContext& context) {
    if (!json.is_object()) {
        context.Error("expected an object of " + type.name + " fields, got " + DescribeValue(json));
        return;
    }
    // Only errors added from here on hold back the checks: with 2 before and still 2 after the
    // fields, they run.
    const std::size_t errorsBefore = context.ErrorCount();
    for (const auto& [key, value] : json.items()) {
        const auto scope = context.Enter(key);
        if (const FieldInfo* field = type.FindField(key))
            field->decode(value, owner, context, *field);
        else
            context.Error(type.name + " has no field \"" + key + "\"");
    }
    for (const FieldInfo& field : type.fields) {
        // A key whose value is null still counts as present; its decoder judges the null.
        if (!field.required || json.contains(field.name)) continue;
        const auto scope = context.Enter(field.name);
        context.Error("this field is required and missing");
    }
    // A null owner leaves no value for the checks to look at.
    if (!owner || context.ErrorCount() != errorsBefore) return;
    for (const auto& check : type.checks)
        if (std::string problem = check(owner); !problem.empty()) context.Error(problem);
}

Json EncodeFields(const TypeInfo& type, const void* owner) {
    Json out = Json::object();
    for (const FieldInfo& field : type.fields) out[field.name] = field.encode(owner);
    return out;
}

} // namespace Engine::Serialization
