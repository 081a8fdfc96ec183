#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// Draws a mesh at its object's placement with its material. One woken without a mesh takes its
/// authored primitive (a box unless a document names another); without a live material it draws
/// nothing.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    void Submit(RenderQueue& queue) const override;

    /// Documents name one of the primitive meshes ("Box", "Cylinder", ...).
    static void Describe(Serialization::TypeBuilder<MeshRenderer>& type);

protected:
    void Awake() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    PrimitiveType _primitive = PrimitiveType::Box; // the authored mesh, used when none was given in code
};

} // namespace Engine
