/*
 * Resolves the references found in a document's JSON and records what is wrong with them, under
 * the JSON path reached at that moment. Object references go in two steps: a path becomes an index
 * into the document model, then a component of that object becomes a second index. The instance
 * table is parallel to the model, so the same two indices pick the live object when there is a
 * table; without one the steps and errors are the same but the answer is null. Asset references
 * are parsed here and handed on to the reference source.
 */
#include "engine/serialization/DecodeContext.h"

#include "engine/serialization/TypeName.h"
#include "engine/serialization/TypeRegistry.h"

namespace Engine::Serialization {
namespace {

std::string Wanted(const ObjectRequirement& requirement) {
    return requirement.wantsComponent ? WithArticle(requirement.type.name) : "an object";
}

} // namespace

DecodeContext::DecodeContext(std::string file, LoadErrors& errors, const TypeRegistry& types,
                             ReferenceSource& references, const DocumentModel* model, const InstanceTable* instances)
    : _file(std::move(file)), _errors(errors), _types(types), _references(references), _model(model),
      _instances(instances) {}

DecodeContext::PathScope DecodeContext::Enter(std::string_view key) {
    _path.push_back(PointerSegment(key));
    // The scope pops the last segment, whichever that is, so nested scopes must end in reverse
    // order of entry.
    return PathScope(_path);
}

DecodeContext::PathScope DecodeContext::Enter(std::size_t index) {
    _path.push_back(std::to_string(index));
    return PathScope(_path);
}

DecodeContext::PathScope DecodeContext::EnterPointer(std::string_view pointer) {
    if (pointer.starts_with('/')) pointer.remove_prefix(1);
    // Stored as one segment, however many slashes it holds, so that the single pop of the scope
    // undoes it. Path() puts a slash before each segment, which is why the leading one is dropped:
    // "/components/1/fields" is kept as "components/1/fields" and comes out whole.
    _path.emplace_back(pointer);
    return PathScope(_path);
}

std::string DecodeContext::Path() const {
    std::string out; // the whole document is the empty pointer

    for (const std::string& segment : _path) out += "/" + segment;
    return out;
}

// The path is turned into text now, so scopes that end later do not alter errors already recorded.
void DecodeContext::Error(std::string message) { _errors.push_back({_file, Path(), std::move(message)}); }

DecodeContext::Located DecodeContext::LocateObject(const std::string& path) {
    if (!_model) {
        Error("object references can only be used in templates and scenes");
        return {};
    }
    const auto found = _model->Find(path);
    if (const auto* message = std::get_if<std::string>(&found)) {
        Error(*message);
        return {};
    }
    return {true, std::get<std::size_t>(found)};
}

std::optional<std::size_t> DecodeContext::LocateComponent(std::size_t object, const std::string& componentName,
                                                          const TypeRequirement& requirement, const std::string& path) {
    // Reads the model without a null check: `object` must come from a LocateObject that succeeded,
    // which implies a model.
    const auto& components = _model->objects[object].components;
    if (componentName.empty()) {
        // With no name given, the first component in document order that meets the requirement
        // wins.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i].type->info->Meets(requirement)) return i;
        Error("\"" + path + "\" has no component that is " + WithArticle(requirement.name));
        return std::nullopt;
    }
    const ComponentType* named = _types.FindComponent(componentName);
    if (!named) {
        Error("unknown component type \"" + componentName + "\"");
        return std::nullopt;
    }
    // Tested before the search, so a name of the wrong type is reported as such even when the
    // object has no such component.
    if (!named->info->Meets(requirement)) {
        Error(componentName + " is not " + WithArticle(requirement.name));
        return std::nullopt;
    }
    // Compares the exact registered type, so a component of a derived type is not found under its
    // base's name. Of several with the same type, the first is taken.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].type == named) return i;
    Error("\"" + path + "\" has no " + componentName);
    return std::nullopt;
}

Object* DecodeContext::ResolveObject(const Json& json, const ObjectRequirement& requirement) {
    if (json.is_null()) {
        if (!requirement.nullable) Error("expected a reference to " + Wanted(requirement) + ", got null");
        return nullptr;
    }
    std::string path;
    std::string componentName;
    if (json.is_string()) {
        path = json.get<std::string>();
    } else if (json.is_object()) {
        bool wellFormed = json.contains("object");
        if (!wellFormed) Error("missing \"object\", the path of the object");
        // Goes through the keys to the end instead of stopping at the first bad one, so one pass
        // reports each mistake under its own key.
        for (const auto& [key, value] : json.items()) {
            const auto scope = Enter(key);
            const bool known = key == "object" || (key == "component" && requirement.wantsComponent);
            if (!known) {
                Error(requirement.wantsComponent ? "an object reference has only \"object\" and \"component\""
                                                 : "a reference to an object has only \"object\"");
                wellFormed = false;
            } else if (!value.is_string()) {
                Error("expected " + std::string(key == "object" ? "an object path" : "a component type name") +
                      ", got " + DescribeValue(value));
                wellFormed = false;
            } else {
                (key == "object" ? path : componentName) = value.get<std::string>();
            }
        }
        if (!wellFormed) return nullptr;
    } else {
        Error("expected an object path such as \"Root/Child\"" +
              std::string(requirement.wantsComponent ? " or {\"object\": path, \"component\": type}" : "") +
              ", got " + DescribeValue(json));
        return nullptr;
    }

    const Located located = LocateObject(path);
    if (!located.found) return nullptr;
    // Null is also the answer to a good reference in a checking pass, so callers must tell failure
    // by the recorded errors, not by the pointer.
    if (!requirement.wantsComponent) return _instances ? _instances->objects[located.object] : nullptr;
    const auto index = LocateComponent(located.object, componentName, requirement.type, path);
    if (!index) return nullptr;
    return _instances ? _instances->components[located.object][*index] : nullptr;
}

CallTarget DecodeContext::ResolveCallTarget(const Json& target, const Json& component) {
    const ComponentType* named = nullptr; // stays null for "GameObject"
    std::string name;
    {
        // This scope closes before "target" is entered; otherwise an error there would be placed
        // at "/component/target" instead of "/target".
        const auto scope = Enter("component");
        if (!component.is_string()) {
            Error("expected a component type name or \"GameObject\", got " + DescribeValue(component));
            return {};
        }
        name = component.get<std::string>();
        if (name != "GameObject" && !(named = _types.FindComponent(name))) {
            Error("unknown component type \"" + name + "\"");
            return {};
        }
    }
    std::string path;
    Located located;
    {
        const auto scope = Enter("target");
        if (!target.is_string()) {
            Error("expected the path of the target object, got " + DescribeValue(target));
            return {};
        }
        path = target.get<std::string>();
        located = LocateObject(path);
    }
    if (!located.found) return {};
    if (!named) return {true, &_types.GameObjectType(), _instances ? _instances->objects[located.object] : nullptr};
    // Entered again because a component missing from the object is an error of "component", though
    // it can be found out only once the target is known.
    const auto scope = Enter("component");
    const auto index = LocateComponent(located.object, name, {}, path);
    if (!index) return {};
    return {true, named->info, _instances ? _instances->components[located.object][*index] : nullptr};
}

DataAsset* DecodeContext::ResolveAsset(const Json& json, const TypeRequirement& requirement, bool nullable) {
    if (json.is_null()) {
        if (!nullable) Error("expected the GUID of " + WithArticle(requirement.name) + " asset, got null");
        return nullptr;
    }
    if (!json.is_string()) {
        Error("expected the GUID of " + WithArticle(requirement.name) + " asset, got " + DescribeValue(json));
        return nullptr;
    }
    const auto guid = Guid::Parse(json.get<std::string>());
    if (!guid) {
        Error("expected a GUID (32 lower-case hexadecimal digits grouped 8-4-4-4-12), got " + DescribeValue(json));
        return nullptr;
    }
    // Neither the asset's existence nor its type has been tested yet; the requirement and this
    // context go along for that.
    return _references.Asset(*guid, requirement, *this);
}

} // namespace Engine::Serialization
