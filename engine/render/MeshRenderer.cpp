#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

void MeshRenderer::Submit(RenderQueue& queue) const {
    const Material* material = SharedMaterial();
    if (!_mesh || !material) return;
    DrawSettings settings;
    settings.sortingOrder = SortingOrder();
    queue.Add(Geometry::Of(*_mesh), GetTransform().LocalToWorldMatrix(), material, settings);
}

} // namespace Engine
