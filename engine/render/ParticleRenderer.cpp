/*
 * Turns the particles of a system into camera-facing squares and submits them as one geometry.
 * Submit rebuilds the squares in world space on each call, because they depend on the queue's
 * current camera as well as on the particles. The vertex colours carry each particle's tint, and
 * the queue sorts the resulting triangles with everything else.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/serialization/TypeBuilder.h"

namespace Engine {

ParticleRenderer::ParticleRenderer() : _additive(Material::Create(ShaderNames::kAdditive)) {
    SetMaterial(_additive.get());
}

ParticleRenderer::~ParticleRenderer() = default;

void ParticleRenderer::Submit(RenderQueue& queue) const {
    const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;

    // The camera's own right and up, so every square lies flat in the view.
    const glm::quat facing = queue.GetCamera().GetTransform().Rotation();
    const glm::vec3 right = facing * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = facing * glm::vec3(0.0f, 1.0f, 0.0f);

    // Clearing keeps the capacity, so a steady particle count soon stops allocating. Reuse is
    // possible because the queue's Add copies what it needs before it returns.
    Mesh::Data& quads = _quads;
    quads.positions.clear();
    quads.uvs.clear();
    quads.colors.clear();
    quads.indices.clear();
    const std::size_t count = system->ParticleCount();
    quads.positions.reserve(count * 4);
    quads.uvs.reserve(count * 4);
    quads.colors.reserve(count * 4);
    quads.indices.reserve(count * 6);
    for (const Particle& particle : system->Particles()) {
        const float half = system->WorldSize(particle) * 0.5f;
        // A skipped particle leaves no gap in the arrays; the reserved sizes are only an upper
        // bound.
        if (half <= 0.0f) continue;
        const glm::vec3 centre = system->WorldPosition(particle);
        const glm::vec3 across = right * half, rise = up * half;
        // Taken before the insert, this is the index of the square's first corner. The second
        // square stored gets first = 4 and the indices 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(quads.positions.size());
        // Bottom-left, top-left, top-right, bottom-right: turned clockwise as the camera sees them.
        quads.positions.insert(quads.positions.end(),
                               {centre - across - rise, centre - across + rise, centre + across + rise,
                                centre + across - rise});
        quads.uvs.insert(quads.uvs.end(), {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
        const Color color{particle.color.r, particle.color.g, particle.color.b, particle.color.a};
        quads.colors.insert(quads.colors.end(), 4, color);
        quads.indices.insert(quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    DrawSettings settings;
    settings.sortingOrder = SortingOrder();
    // The corners are already in world space, hence the identity placement. If every particle was
    // skipped, Add returns at once on the empty indices.
    queue.Add(Geometry::Of(quads), glm::mat4(1.0f), SharedMaterial(), settings);
}


void ParticleRenderer::Describe(Serialization::TypeBuilder<ParticleRenderer>& type) {
    type.Base<Renderer>();
}

} // namespace Engine
