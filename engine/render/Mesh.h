#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The low-poly shapes every build has, in the usual sizes: a unit box, a cylinder and a capsule
/// of radius 0.5 and height 2, a sphere of diameter 1 (all centred on the origin), a 10 x 10 plane
/// in x and z facing up in 10 x 10 cells, and a unit quad in x and y facing -z.
enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Plane, Quad };

/// Triangles to draw: positions, an index list (three per triangle) and, optionally, texture
/// coordinates and vertex colours. A triangle's front is the side its corners (a, b, c) turn
/// clockwise on: cross(b - a, c - a) points out of the front. Meshes never change once made,
/// so any number of renderers share one.
class Mesh {
public:
    struct Data {
        std::vector<glm::vec3> positions;
        std::vector<std::uint32_t> indices;
        std::vector<glm::vec2> uvs;  // empty, or one per position
        std::vector<Color> colors;   // empty, or one per position
    };

    /// A mesh from authored lists; null, with the fault in `error`, when the lists do not fit
    /// together (an index list not in threes, an index past the positions, a uv or colour list of
    /// another length).
    static std::shared_ptr<const Mesh> Create(Data data, std::string& error);
    /// The shared instance of a primitive shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const std::vector<glm::vec3>& Positions() const { return _data.positions; }
    const std::vector<std::uint32_t>& Indices() const { return _data.indices; }
    const std::vector<glm::vec2>& Uvs() const { return _data.uvs; }
    const std::vector<Color>& Colors() const { return _data.colors; }
    std::size_t TriangleCount() const { return _data.indices.size() / 3; }
    /// The corners of the box around every position.
    glm::vec3 BoundsMin() const { return _min; }
    glm::vec3 BoundsMax() const { return _max; }

    /// The same shape in fewer triangles, to draw instead while this one would stand fewer than
    /// `CoarserBelowPixels()` pixels across on screen; null for a mesh without one (the curved
    /// primitives have them: a distant eye needs no hundred and sixty triangles).
    const Mesh* Coarser() const { return _coarser.get(); }
    float CoarserBelowPixels() const { return _coarserBelowPixels; }

private:
    explicit Mesh(Data data);

    Data _data;
    glm::vec3 _min{0.0f};
    glm::vec3 _max{0.0f};
    std::shared_ptr<const Mesh> _coarser;
    float _coarserBelowPixels = 0.0f;
};

/// The full detail of the curved primitives: segments around, rings from pole to pole.
inline constexpr int kPrimitiveSegments = 12;
inline constexpr int kPrimitiveRings = 8;

/// The lists of a primitive shape, faces flat (each triangle has its own corners), with its
/// curved sides in `segments` around and `rings` from pole to pole (rings even).
Mesh::Data PrimitiveData(PrimitiveType type, int segments = kPrimitiveSegments, int rings = kPrimitiveRings);

} // namespace Engine
