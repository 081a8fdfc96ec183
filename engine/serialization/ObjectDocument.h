#pragma once
#include "engine/core/ObjectFwd.h"
#include "engine/serialization/DocumentModel.h"
#include "engine/serialization/Guid.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/LoadError.h"
#include "engine/serialization/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Serialization {

class AssetDatabase;
class ReferenceSource;
class TypeRegistry;

/// A template (prefab) or scene document: a tree of objects with their components and fields,
/// checked when it was read. It makes no objects itself; Instantiate and LoadScene do.
///
///     {"guid": "...", "type": "Template", "name": "Blade", "active": true, "tag": "Trap", "layer": 0,
///      "transform": {"position": [0, 1, 0], "rotation": {"euler": [0, 90, 0]}, "scale": [1, 1, 1]},
///      "components": [{"type": "TrapMovement", "enabled": true, "fields": {"idleDuration": 2}}],
///      "children": [{"name": "Target"}]}
///
/// A scene is {"type": "Scene", "objects": [ ...objects as above... ]}. Object references inside a
/// document are paths of names from a root object ("Blade/Target").
class ObjectDocument {
public:
    enum class Kind { Template, Scene };

    /// Reads the objects of `json` and checks their fields, noting asset and template references
    /// in `references`; problems go to `errors`. The answer is meaningful only when none were added.
    static std::unique_ptr<ObjectDocument> Read(const Json& json, Kind kind, const std::string& file, std::string path,
                                                std::optional<Guid> guid, const AssetDatabase& database,
                                                LoadErrors& errors, ReferenceSource& references);

    /// Whether this is a template or a scene.
    Kind GetKind() const { return _kind; }
    /// The path under the assets folder.
    const std::string& Path() const { return _path; }
    /// The file as messages name it.
    const std::string& File() const { return _file; }
    /// The "guid" of the document (a scene may have none).
    const std::optional<Guid>& GetGuid() const { return _guid; }
    /// Its objects as read, in document order.
    const DocumentModel& Model() const { return _model; }
    /// The database it belongs to, where its references resolve.
    const AssetDatabase& Database() const { return *_database; }

    /// Whether the root object carries a component meeting `requirement` (templates).
    bool RootMeets(const TypeRequirement& requirement) const;
    /// The template's objects made once in the database's prototype store, never woken (see TemplateRef).
    const GameObject& Prototype() const;

private:
    ObjectDocument() = default;

    Kind _kind = Kind::Template;
    std::string _file;
    std::string _path;
    std::optional<Guid> _guid;
    const AssetDatabase* _database = nullptr;
    DocumentModel _model;
};

} // namespace Engine::Serialization
