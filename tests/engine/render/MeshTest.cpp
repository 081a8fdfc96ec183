/*
 * Checks the built-in primitive shapes and the validation of authored mesh data. Each primitive is
 * compared with its expected bounds and then walked triangle by triangle to see that its winding
 * faces outward. Authored lists go through Mesh::Create, which returns null and names the
 * offending field in the error when the lists do not fit together.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct PrimitiveCase {
    PrimitiveType type;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
};

TEST(Mesh, EveryPrimitiveFacesOutwardAndHasItsUsualSize) {
    const PrimitiveCase cases[] = {
        {PrimitiveType::Box, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f)},
        {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto mesh = Mesh::Primitive(c.type);
        ASSERT_EQ(mesh, Mesh::Primitive(c.type)); // one shared instance
        EXPECT_GT(mesh->TriangleCount(), 0u);
        EXPECT_EQ(mesh->Uvs().size(), mesh->Positions().size());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->BoundsMin()[axis], c.boundsMin[axis], 1e-5f);
            EXPECT_NEAR(mesh->BoundsMax()[axis], c.boundsMax[axis], 1e-5f);
        }
        for (std::size_t t = 0; t < mesh->TriangleCount(); ++t) {
            const glm::vec3 a = mesh->Positions()[mesh->Indices()[3 * t]];
            const glm::vec3 b = mesh->Positions()[mesh->Indices()[3 * t + 1]];
            const glm::vec3 cc = mesh->Positions()[mesh->Indices()[3 * t + 2]];
            // The cross product's length is twice the triangle's area, so zero means a degenerate
            // triangle, and its direction follows the winding. For (0,0,0), (0,1,0), (1,1,0) it is
            // (0,0,-1), facing -z.
            const glm::vec3 front = glm::cross(b - a, cc - a);
            ASSERT_GT(glm::length(front), 0.0f) << "triangle " << t;
            // The solids face away from their centre; the plane faces up and the quad towards -z.
            const glm::vec3 away = c.type == PrimitiveType::Plane  ? glm::vec3(0, 1, 0)
                                   : c.type == PrimitiveType::Quad ? glm::vec3(0, 0, -1)
                                                                   : (a + b + cc) / 3.0f;
            // The centroid can stand for the outward direction because the solids are convex and
            // centred on the origin.
            ASSERT_GT(glm::dot(front, away), 0.0f) << "triangle " << t << " faces inward";
        }
    }
}

TEST(Mesh, AuthoredListsThatDoNotFitAreRefusedWithTheField) {
    struct Case {
        Mesh::Data data;
        const char* field;
    };
    const std::vector<glm::vec3> square = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Each case breaks one rule: four indices do not make whole triangles, index 4 exceeds the
    // last position 3, and a single uv or colour cannot serve four positions.
    const Case cases[] = {
        {{square, {0, 1, 2, 0}, {}, {}}, "indices:"},
        {{square, {0, 1, 4}, {}, {}}, "indices[2]: 4 is past the 4 positions"},
        {{square, {0, 1, 2}, {{0, 0}}, {}}, "uvs:"},
        {{square, {0, 1, 2}, {}, {Color::White()}}, "colors:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Mesh::Create(c.data, error), nullptr);
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
    std::string error;
    // Empty uv and colour lists are accepted; only a non-empty list has to match the positions.
    const auto quad = Mesh::Create({square, {0, 1, 2, 0, 2, 3}, {}, {}}, error);
    ASSERT_NE(quad, nullptr) << error;
    EXPECT_EQ(quad->TriangleCount(), 2u);
}

} // namespace
