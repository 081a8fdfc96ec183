#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

namespace Serialization {
template <class T>
class TypeBuilder;
}

/// Draws the live particles of the ParticleSystem on its object, each a square of its world size
/// turned to face the camera and tinted by the particle's colour. It starts with a material of its
/// own on the "Particles/Additive" shader, so particles glow onto what is behind; a material on
/// another shader (say "Unlit") blends them as that shader says, and with no material at all they
/// show their own colours alpha-blended. Draws nothing without a system on its object.
class ParticleRenderer final : public Renderer {
public:
    ParticleRenderer();
    ~ParticleRenderer() override;

    void Submit(RenderQueue& queue) const override;

    static void Describe(Serialization::TypeBuilder<ParticleRenderer>& type);

private:
    std::unique_ptr<Material> _additive; // the starting material, kept while anything may draw with it
    mutable Mesh::Data _quads;           // the last frame's squares, their storage kept for the next
};

} // namespace Engine
