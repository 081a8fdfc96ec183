#pragma once
#include "engine/core/Scene.h"

#include <unordered_map>

namespace Engine::Serialization {

class ObjectDocument;

/// The prototypes of templates: each template's objects made once, in an inert scene that never
/// wakes nor ticks, so that authored values (where a spawn point stands) can be read without
/// making an instance. Prototypes are handed out read-only; their scene says so if it is ticked
/// (see Scene::Inert). Owned by the AssetDatabase.
class PrototypeStore {
public:
    PrototypeStore() = default;
    PrototypeStore(const PrototypeStore&) = delete;
    PrototypeStore& operator=(const PrototypeStore&) = delete;

    /// The root of the prototype of `templateDocument`, made on the first ask.
    const GameObject& Of(const ObjectDocument& templateDocument);

private:
    Scene _scene{Scene::Inert{}};
    std::unordered_map<const ObjectDocument*, const GameObject*> _roots;
};

} // namespace Engine::Serialization
