#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <string_view>

namespace Engine::PhysicsDetail {

bool IsFinite(const glm::vec3& v);
bool IsFinite(const glm::quat& q);
std::string ToText(float value);
std::string ToText(const glm::vec3& value);
std::string ToText(const glm::quat& value);

/// Logs a refused setting with the component's type and object, what was expected and what came;
/// the caller then ignores the setting. Bad numbers come from data, so this is a message, not an assert.
void Refuse(const Component& owner, std::string_view type, std::string_view setting, std::string_view rule,
            const std::string& got);

} // namespace Engine::PhysicsDetail
