/*
 * Builds immutable meshes, either from authored lists that are checked first or as shared
 * primitives made once on first use. Both ways end in the private constructor, which computes the
 * bounds. Curved primitives are linked from fine to coarse, each mesh owning the next coarser one.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace Engine {

Mesh::Mesh(Data data) : _data(std::move(data)) {
    if (_data.positions.empty()) return;
    // Starting from the first position, not from zero, keeps the origin out of the box of a mesh
    // that lies away from it. With no positions both corners stay zero.
    _min = _max = _data.positions.front();
    for (const glm::vec3& p : _data.positions) {
        _min = glm::min(_min, p);
        _max = glm::max(_max, p);
    }
}

std::shared_ptr<const Mesh> Mesh::Create(Data data, std::string& error) {
    const std::size_t count = data.positions.size();
    if (data.indices.size() % 3 != 0) {
        error = "indices: " + std::to_string(data.indices.size()) + " entries is not a whole number of triangles";
        return nullptr;
    }
    // Checked here so that code drawing the mesh can index positions directly. With 4 positions,
    // index 3 passes and 4 is refused.
    for (std::size_t i = 0; i < data.indices.size(); ++i)
        if (data.indices[i] >= count) {
            error = "indices[" + std::to_string(i) + "]: " + std::to_string(data.indices[i]) + " is past the " +
                    std::to_string(count) + " positions";
            return nullptr;
        }
    if (!data.uvs.empty() && data.uvs.size() != count) {
        error = "uvs: " + std::to_string(data.uvs.size()) + " entries for " + std::to_string(count) + " positions";
        return nullptr;
    }
    if (!data.colors.empty() && data.colors.size() != count) {
        error = "colors: " + std::to_string(data.colors.size()) + " entries for " + std::to_string(count) + " positions";
        return nullptr;
    }
    return std::shared_ptr<const Mesh>(new Mesh(std::move(data)));
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Each curved shape with its coarser details: segments, rings, and the size on screen in
    // pixels below which the next coarser one is drawn instead. Below a few pixels an
    // eight-faced sphere shows the same dot as one of a hundred and sixty faces.
    struct Detail {
        int segments, rings;
        float coarserBelowPixels;
    };
    static constexpr Detail kDetails[] = {{kPrimitiveSegments, kPrimitiveRings, 64.0f}, {8, 6, 24.0f}, {6, 4, 8.0f}, {4, 2, 0.0f}};
    static const auto shapes = [] {
        // Indexed by the enum's value, so the size and the loop bound must follow PrimitiveType
        // when a shape is added.
        std::array<std::shared_ptr<const Mesh>, 6> made;
        for (int i = 0; i < 6; ++i) {
            const auto type = static_cast<PrimitiveType>(i);
            const bool curved = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
            std::shared_ptr<Mesh> coarser;
            // Runs from coarsest to finest, since each mesh takes ownership of the one made before
            // it. A sphere starts at {4, 2} and ends at {12, 8}, which hands over to {8, 6} below
            // 64 pixels. Flat shapes run only d = 0 and get no coarser mesh.
            for (int d = curved ? static_cast<int>(std::size(kDetails)) - 1 : 0; d >= 0; --d) {
                auto mesh = std::shared_ptr<Mesh>(new Mesh(PrimitiveData(type, kDetails[d].segments, kDetails[d].rings)));
                if (coarser) {
                    mesh->_coarser = std::move(coarser);
                    mesh->_coarserBelowPixels = kDetails[d].coarserBelowPixels;
                }
                coarser = std::move(mesh);
            }
            made[i] = std::move(coarser);
        }
        return made;
    }();
    return shapes[static_cast<int>(type)];
}

} // namespace Engine
