#pragma once
#include "engine/core/ObjectFwd.h"
#include "engine/serialization/Json.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace Engine::Serialization {

struct ComponentType;

/// A component as a template or scene document describes it; its fields stay JSON until the
/// document is instantiated, so every instance reads them afresh.
struct ComponentModel {
    const ComponentType* type = nullptr;
    bool enabled = true;
    Json fields = Json::object();
    std::string jsonPath; // where its "fields" are, for messages
};

/// An object of a document. Its first component is always its Transform.
struct ObjectModel {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    long parent = -1;
    std::string path; // root name first, joined by '/'
    std::vector<ComponentModel> components;
};

/// The objects of one template or scene, in document order (parents before children), with the
/// lookup of object paths.
struct DocumentModel {
    std::vector<ObjectModel> objects;
    std::unordered_map<std::string, std::size_t> byPath;
    std::unordered_set<std::string> ambiguousPaths;

    /// The index of the object at `path`, or a message saying why there is none.
    std::variant<std::size_t, std::string> Find(std::string_view path) const;
};

/// The scene objects made from a document, parallel to its model.
struct InstanceTable {
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
};

} // namespace Engine::Serialization
