#pragma once
#include "engine/core/ObjectFwd.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

namespace Engine::Serialization {

class ObjectDocument;

/// Makes the objects of a template in `scene`, under `parent` (null: at the root). The root keeps the
/// template's own placement, relative to `parent`, unless `position` or `rotation` give its world
/// placement. Everything is created and every field set inside one BeginLoad/EndLoad, so Awake and
/// OnEnable run afterwards in document order. Answers the root object.
GameObject& Instantiate(const ObjectDocument& templateDocument, Scene& scene, Transform* parent = nullptr,
                        std::optional<glm::vec3> position = std::nullopt,
                        std::optional<glm::quat> rotation = std::nullopt);

/// Makes every object of a scene document in `scene`, woken the same way. Answers its root objects.
std::vector<GameObject*> LoadScene(const ObjectDocument& sceneDocument, Scene& scene);

} // namespace Engine::Serialization
