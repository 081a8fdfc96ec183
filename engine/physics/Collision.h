#pragma once
#include "engine/core/ObjectFwd.h"

#include <glm/glm.hpp>

namespace Engine {

class Rigidbody;

/// What a collision hook learns about the other party. On an exit the other party may already be
/// destroyed (its memory lasts for the call): check `collider->IsAlive()` before using it further.
struct Collision {
    Collider* collider = nullptr;   ///< the other party's collider; never null
    Rigidbody* rigidbody = nullptr; ///< the body the other collider belongs to, if any
    glm::vec3 point{0.0f};          ///< a world point where they touch (the last one, on an exit)
    glm::vec3 normal{0.0f};         ///< unit normal pointing from the other party toward this one
};

} // namespace Engine
