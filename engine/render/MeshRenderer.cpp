/*
 * Hands a mesh to the render queue, placed by its object's transform. Describe ties the authored
 * primitive to documents, Awake turns that value into a mesh, and Submit draws whichever mesh is
 * held by then.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"
#include "engine/serialization/EnumName.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

void MeshRenderer::Submit(RenderQueue& queue) const {
    const Material* material = SharedMaterial();
    if (!_mesh || !material) return;
    DrawSettings settings;
    settings.sortingOrder = SortingOrder();
    // One matrix serves both the choice of detail and the drawing, so the size measured is the
    // size drawn.
    const glm::mat4 placement = GetTransform().LocalToWorldMatrix();
    queue.Add(Geometry::Of(queue.DetailFor(*_mesh, placement)), placement, material, settings);
}


static auto DescribeEnum(PrimitiveType) {
    using E = Serialization::EnumName<PrimitiveType>;
    return std::array{E{"Box", PrimitiveType::Box},         E{"Cylinder", PrimitiveType::Cylinder},
                      E{"Sphere", PrimitiveType::Sphere},   E{"Capsule", PrimitiveType::Capsule},
                      E{"Plane", PrimitiveType::Plane},     E{"Quad", PrimitiveType::Quad}};
}

void MeshRenderer::Awake() {
    Renderer::Awake();
    // A mesh given in code before waking wins over the authored primitive.
    if (!_mesh) _mesh = Mesh::Primitive(_primitive);
}

void MeshRenderer::Describe(Serialization::TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::_primitive);
}

} // namespace Engine
