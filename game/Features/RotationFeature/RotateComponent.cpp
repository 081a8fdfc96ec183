/*
 * Enabling a component puts it on RotateSystem's shared list and disabling takes it off; the
 * turning itself happens there.
 */
#include "game/Features/RotationFeature/RotateComponent.h"

#include "game/Features/RotationFeature/RotateSystem.h"

void RotateComponent::Describe(Engine::Serialization::TypeBuilder<RotateComponent>& type) {
    type.Field("RotationSpeed", &RotateComponent::RotationSpeed);
    type.Field("Axis", &RotateComponent::Axis);
    type.Field("UseLocalRotation", &RotateComponent::UseLocalRotation);
}

glm::vec3 RotateComponent::GetAxisVector() const {
    switch (Axis) {
    case ::Axis::X: return {1.0f, 0.0f, 0.0f};
    case ::Axis::Z: return {0.0f, 0.0f, 1.0f};
    default: return {0.0f, 1.0f, 0.0f};
    }
}

void RotateComponent::OnEnable() { RotateSystem::Register(*this); }

// The list holds plain pointers, so a component must leave it before it is destroyed.
void RotateComponent::OnDisable() { RotateSystem::Unregister(*this); }
