/*
 * Checks numbers for the physics setters and words the message for those turned down. A caller
 * tests the value, formats it with ToText, passes it to Refuse and then leaves its own state
 * unchanged.
 */
#include "engine/physics/detail/SettingCheck.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>

namespace Engine::PhysicsDetail {

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const glm::quat& q) {
    // The dot product is the squared length, so the limit turns down quaternions shorter than
    // about 1e-6.
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
           glm::dot(q, q) > 1e-12f;
}

std::string ToText(float value) {
    char text[32];
    // %g prints at most six significant digits, so any float fits the buffer, "nan" and "inf"
    // included.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string ToText(const glm::vec3& value) {
    return "(" + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
}

std::string ToText(const glm::quat& value) {
    // The order is w first, then x, y and z.
    return "(" + ToText(value.w) + ", " + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
}

void Refuse(const Component& owner, std::string_view type, std::string_view setting, std::string_view rule,
            const std::string& got) {
    Log::Error(std::string(type) + " on \"" + owner.Name() + "\": " + std::string(setting) + " must be " +
               std::string(rule) + ", got " + got + "; ignored");
}

} // namespace Engine::PhysicsDetail
