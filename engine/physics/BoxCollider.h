#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// An oriented box of `Size` (local units, before the transform's scale) about the centre.
class BoxCollider final : public Collider {
public:
    glm::vec3 Size() const { return _size; }
    /// Each side finite and not negative.
    void SetSize(const glm::vec3& size);

    static void Describe(Serialization::TypeBuilder<BoxCollider>& type);

private:
    ColliderShape WorldShape(const glm::vec3& scale) const override;
    glm::vec3 _size{1.0f};
};

} // namespace Engine
