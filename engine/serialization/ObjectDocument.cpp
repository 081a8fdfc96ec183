/*
 * Turns the JSON of a template or scene into a flat list of object models and checks it without
 * making any scene object. Reading takes two passes over one shared model: ReadObject walks the
 * tree, adding each object before its children, and CheckFields then decodes the component fields,
 * when every object path is known. Errors are collected at their JSON path and reading goes on, so
 * one load can report many. Read hands back a document even when there were errors, so the caller
 * has to look at the error list before using it.
 */
#include "engine/serialization/ObjectDocument.h"

#include "engine/serialization/AssetDatabase.h"
#include "engine/serialization/Codec.h"
#include "engine/serialization/DecodeContext.h"
#include "engine/serialization/PrototypeStore.h"
#include "engine/serialization/TypeRegistry.h"

namespace Engine::Serialization {
namespace {

// The message in ReadLayer spells out "0 to 31", so it has to change together with this number.
constexpr int kLayerCount = 32;

/// Reads the object tree of a document into its model, reporting what does not fit.
class ObjectReader {
public:
    // The context must have been given this same model: the reader fills it, and the context looks
    // up references in it.
    ObjectReader(DocumentModel& model, DecodeContext& context) : _model(model), _context(context) {}

    /// One object and its subtree; `documentKeys` lets the root of a template carry "guid" and "type".
    void ReadObject(const Json& json, long parent, bool documentKeys) {
        // Nothing is added to the model here, so a template whose root is not an object ends with
        // an empty model.
        if (!json.is_object()) {
            _context.Error("expected an object {\"name\": ...}, got " + DescribeValue(json));
            return;
        }
        ObjectModel object;
        object.parent = parent;
        for (const auto& [key, value] : json.items()) {
            const auto scope = _context.Enter(key);
            if (key == "name")
                ReadName(value, object.name);
            else if (key == "active")
                Codec<bool>::Decode(value, object.active, _context);
            else if (key == "tag")
                Codec<std::string>::Decode(value, object.tag, _context);
            else if (key == "layer")
                ReadLayer(value, object.layer);
            else if (key == "transform")
                ReadTransform(value, object);
            else if (key != "components" && key != "children" && !(documentKeys && (key == "guid" || key == "type")))
                _context.Error("an object has only \"name\", \"active\", \"tag\", \"layer\", \"transform\", "
                               "\"components\" and \"children\"");
        }
        // A nameless object is still added, so that its components and children are checked in the
        // same load.
        if (!json.contains("name")) _context.Error("missing \"name\", the object's name");

        const std::string parentPath = parent >= 0 ? _model.objects[static_cast<std::size_t>(parent)].path : "";
        object.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        // The Transform takes index 0 and has no JSON fields of its own; loops over authored
        // components therefore start at 1.
        object.components.push_back({&_context.Types().TransformType(), true, Json::object(), ""});
        const std::size_t index = _model.objects.size();
        // Two children named "Blade" under "Trap" share the path "Trap/Blade": byPath keeps the
        // first, and the path is noted as ambiguous.
        if (!_model.byPath.emplace(object.path, index).second) _model.ambiguousPaths.insert(object.path);
        _model.objects.push_back(std::move(object));

        // Components and children wait until the object is in the model, whatever the key order,
        // because both need its index. An index is passed on rather than a reference, since adding
        // children can move the vector's elements.
        if (json.contains("components")) {
            const auto scope = _context.Enter("components");
            ReadComponents(json["components"], index);
        }
        if (json.contains("children")) {
            const auto scope = _context.Enter("children");
            const Json& children = json["children"];
            if (!children.is_array()) {
                _context.Error("expected a list of child objects, got " + DescribeValue(children));
                return;
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                const auto childScope = _context.Enter(i);
                ReadObject(children[i], static_cast<long>(index), false);
            }
        }
    }

    /// Checks every component's fields, once the whole tree is known (references may point ahead).
    void CheckFields() {
        // The stored jsonPath starts at the document's root, so this must run with the context's
        // path empty. The null instance makes DecodeFields check the values without writing them
        // anywhere.
        for (const ObjectModel& object : _model.objects)
            for (std::size_t c = 1; c < object.components.size(); ++c) {
                const ComponentModel& component = object.components[c];
                const auto scope = _context.EnterPointer(component.jsonPath);
                DecodeFields(*component.type->info, component.fields, nullptr, _context);
            }
    }

private:
    void ReadName(const Json& value, std::string& name) {
        Codec<std::string>::Decode(value, name, _context);
        // Decode has already reported a value that is not text; going on would add a second
        // message about an empty name.
        if (!value.is_string()) return;
        if (name.empty())
            _context.Error("an object needs a name");
        else if (name.find('/') != std::string::npos)
            _context.Error("a name cannot contain '/', which separates the names of an object path");
    }

    void ReadLayer(const Json& value, int& layer) {
        // The range is tested only if decoding added no error, so a layer of the wrong type gets
        // one message. 31 passes; 32 and -1 do not.
        const std::size_t before = _context.ErrorCount();
        Codec<std::int32_t>::Decode(value, layer, _context);
        if (_context.ErrorCount() == before && (layer < 0 || layer >= kLayerCount))
            _context.Error("expected a layer from 0 to 31, got " + DescribeValue(value));
    }

    void ReadTransform(const Json& json, ObjectModel& object) {
        if (!json.is_object()) {
            _context.Error("expected {\"position\": [x, y, z], \"rotation\": ..., \"scale\": [x, y, z]}, got " +
                           DescribeValue(json));
            return;
        }
        // Keys left out keep the defaults of ObjectModel: position 0, no rotation, scale 1.
        for (const auto& [key, value] : json.items()) {
            const auto scope = _context.Enter(key);
            if (key == "position")
                Codec<glm::vec3>::Decode(value, object.position, _context);
            else if (key == "rotation")
                Codec<glm::quat>::Decode(value, object.rotation, _context);
            else if (key == "scale")
                Codec<glm::vec3>::Decode(value, object.scale, _context);
            else
                _context.Error("a transform has only \"position\", \"rotation\" and \"scale\"");
        }
    }

    void ReadComponents(const Json& json, std::size_t objectIndex) {
        if (!json.is_array()) {
            _context.Error("expected a list of components, got " + DescribeValue(json));
            return;
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            const auto scope = _context.Enter(i);
            // A component without a usable type is left out, so positions in the model can differ
            // from those in the JSON. Entry 0 normally lands at index 1, after the Transform; if
            // entry 0 is refused, entry 1 lands there instead, and its jsonPath still names
            // /components/1/fields.
            if (auto component = ReadComponent(json[i])) _model.objects[objectIndex].components.push_back(std::move(*component));
        }
    }

    std::optional<ComponentModel> ReadComponent(const Json& json) {
        if (!json.is_object()) {
            _context.Error("expected a component {\"type\": ..., \"fields\": {...}}, got " + DescribeValue(json));
            return std::nullopt;
        }
        ComponentModel component;
        for (const auto& [key, value] : json.items()) {
            const auto scope = _context.Enter(key);
            if (key == "type") {
                component.type = ReadComponentType(value);
            } else if (key == "enabled") {
                Codec<bool>::Decode(value, component.enabled, _context);
            } else if (key == "fields") {
                // Kept as written, whatever its JSON type, until CheckFields decodes it. The path
                // is taken while the scope is inside "fields", so it names the fields and not the
                // component.
                component.fields = value;
                component.jsonPath = _context.Path();
            } else {
                _context.Error("a component has only \"type\", \"enabled\" and \"fields\"");
            }
        }
        if (!json.contains("type")) _context.Error("missing \"type\", the component's type name");
        // Without "fields" the component keeps an empty object that is still decoded later, so
        // errors about it need a path too, such as /components/0/fields.
        if (component.jsonPath.empty()) component.jsonPath = _context.Path() + "/fields";
        // Tested last, so that the other keys of a component with an unknown type are still
        // checked.
        if (!component.type) return std::nullopt;
        return component;
    }

    const ComponentType* ReadComponentType(const Json& value) {
        if (!value.is_string()) {
            _context.Error("expected a component type name, got " + DescribeValue(value));
            return nullptr;
        }
        const std::string name = value.get<std::string>();
        // Refused before the lookup, because ReadObject has already given the object its Transform
        // and a listed one would be a second.
        if (name == "Transform") {
            _context.Error("every object has a Transform; give its values under \"transform\"");
            return nullptr;
        }
        const ComponentType* type = _context.Types().FindComponent(name);
        if (!type) _context.Error("unknown component type \"" + name + "\"");
        return type;
    }

    DocumentModel& _model;
    DecodeContext& _context;
};

} // namespace

std::unique_ptr<ObjectDocument> ObjectDocument::Read(const Json& json, Kind kind, const std::string& file,
                                                     std::string path, std::optional<Guid> guid,
                                                     const AssetDatabase& database, LoadErrors& errors,
                                                     ReferenceSource& references) {
    std::unique_ptr<ObjectDocument> document(new ObjectDocument());
    document->_kind = kind;
    document->_file = file;
    document->_path = std::move(path);
    document->_guid = guid;
    // Kept as a plain pointer and used again by Prototype, so the database must outlive the
    // document.
    document->_database = &database;

    // No instance table is passed, which makes this the checking pass: references are resolved
    // against the model alone. The model is still empty here and fills as the reader runs.
    DecodeContext context(file, errors, database.Types(), references, &document->_model);
    ObjectReader reader(document->_model, context);
    if (kind == Kind::Template) {
        reader.ReadObject(json, -1, true);
    } else {
        for (const auto& [key, value] : json.items())
            if (key != "guid" && key != "type" && key != "objects") {
                const auto scope = context.Enter(key);
                context.Error("a scene has only \"guid\", \"type\" and \"objects\"");
            }
        const auto scope = context.Enter("objects");
        // A scene without "objects" counts as an empty list and is no error.
        const Json objects = json.contains("objects") ? json["objects"] : Json::array();
        if (!objects.is_array()) {
            context.Error("expected a list of root objects, got " + DescribeValue(objects));
        } else {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const auto objectScope = context.Enter(i);
                reader.ReadObject(objects[i], -1, false);
            }
        }
    }
    // Runs after all roots are read, so a field in the first root can refer to an object in the
    // last. The scopes opened above have closed by now, leaving the path empty as CheckFields
    // needs.
    reader.CheckFields();
    return document;
}

// Looks at the first object alone, which is the root of a template; a component on a child does
// not count. The Transform at index 0 is tested like the others.
bool ObjectDocument::RootMeets(const TypeRequirement& requirement) const {
    if (_model.objects.empty()) return false;
    for (const ComponentModel& component : _model.objects.front().components)
        if (component.type->info->Meets(requirement)) return true;
    return false;
}

const GameObject& ObjectDocument::Prototype() const { return _database->Prototypes().Of(*this); }

} // namespace Engine::Serialization
