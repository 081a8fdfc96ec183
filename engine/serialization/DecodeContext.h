#pragma once
#include "engine/serialization/DocumentModel.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/LoadError.h"
#include "engine/serialization/ReferenceSource.h"
#include "engine/serialization/TypeInfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Serialization {

class TypeRegistry;

/// What an object reference asks for: the GameObject itself or one of its components (or
/// interfaces), and whether null is allowed.
struct ObjectRequirement {
    bool wantsComponent = true;
    TypeRequirement type;
    bool nullable = true;
};

/// The place a call of an authored event goes to.
struct CallTarget {
    bool found = false;
    const TypeInfo* type = nullptr; // the component type, or GameObject
    Object* object = nullptr;       // the instance; null in a checking pass
};

/// The state of decoding one document: its file, the JSON path reached, the errors so far, and
/// where references resolve. The same decoding runs twice: first to check (nothing is made, the
/// references are noted), then to apply onto new instances.
class DecodeContext {
public:
    DecodeContext(std::string file, LoadErrors& errors, const TypeRegistry& types, ReferenceSource& references,
                  const DocumentModel* model = nullptr, const InstanceTable* instances = nullptr);

    /// Leaves the key or index it entered when it goes out of scope.
    class [[nodiscard]] PathScope {
    public:
        explicit PathScope(std::vector<std::string>& path) : _path(&path) {}
        PathScope(PathScope&& other) noexcept : _path(other._path) { other._path = nullptr; }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
        PathScope& operator=(PathScope&&) = delete;
        ~PathScope() {
            if (_path) _path->pop_back();
        }

    private:
        std::vector<std::string>* _path;
    };

    PathScope Enter(std::string_view key);
    PathScope Enter(std::size_t index);
    /// Enters a whole JSON pointer at once ("/components/1/fields"), from where the path is now.
    PathScope EnterPointer(std::string_view pointer);
    /// The JSON pointer of the value being decoded ("/components/1/fields/speed"; "" for the whole document).
    std::string Path() const;

    /// Records an error at the current path.
    void Error(std::string message);
    std::size_t ErrorCount() const { return _errors.size(); }

    /// The document's file as messages name it: its folder is where files it names lie.
    const std::string& File() const { return _file; }
    const TypeRegistry& Types() const { return _types; }
    ReferenceSource& References() { return _references; }

    /// Resolves an object reference written as "Root/Child", {"object": "Root/Child", "component":
    /// "Type"} or null. Answers the instance when applying; null when checking or on error.
    Object* ResolveObject(const Json& json, const ObjectRequirement& requirement);
    /// Resolves "target" and "component" of an authored call ("GameObject" names the object itself).
    CallTarget ResolveCallTarget(const Json& target, const Json& component);
    /// Reads a GUID reference to an asset (or null) and looks it up.
    DataAsset* ResolveAsset(const Json& json, const TypeRequirement& requirement, bool nullable = true);

private:
    struct Located {
        bool found = false;
        std::size_t object = 0;
    };
    Located LocateObject(const std::string& path);
    /// The index of a component of `object` meeting `requirement`, named `componentName` if given.
    std::optional<std::size_t> LocateComponent(std::size_t object, const std::string& componentName,
                                               const TypeRequirement& requirement, const std::string& path);

    std::string _file;
    LoadErrors& _errors;
    const TypeRegistry& _types;
    ReferenceSource& _references;
    const DocumentModel* _model;
    const InstanceTable* _instances;
    std::vector<std::string> _path;
};

} // namespace Engine::Serialization
