/*
 * Draws 500 births from each of a point, a sphere and a cone and checks where they start and which
 * way they leave. The three shapes take turns on one seeded random source, so a run is repeatable.
 * Limits are checked on each draw, while the extremes gathered in the loop are checked after it,
 * to show that the shapes are filled and not merely respected.
 */
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleShape.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

using namespace Engine;

namespace {

TEST(ParticleShape, BirthsStayInsideTheirShapeAndLeaveTheRightWay) {
    ParticleRandom random(11);
    const float cosOfThirty = std::cos(glm::radians(30.0f));
    float widestCone = 1.0f; // smallest cosine seen: the cone's rim should be reached
    float farthest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        // A radius and an angle are passed on purpose: a point has to ignore both.
        const ShapeSample point = SampleShape({ParticleShapeType::Point, 3.0f, 45.0f}, random);
        EXPECT_EQ(point.position, glm::vec3(0.0f));
        EXPECT_EQ(point.direction, glm::vec3(0, 0, 1));

        const ShapeSample sphere = SampleShape({ParticleShapeType::Sphere, 2.0f, 0.0f}, random);
        EXPECT_NEAR(glm::length(sphere.direction), 1.0f, 1e-5f);
        EXPECT_LE(glm::length(sphere.position), 2.0f + 1e-5f);
        // Straight out from the centre.
        EXPECT_NEAR(glm::dot(sphere.position, sphere.direction), glm::length(sphere.position), 1e-4f);
        farthest = std::max(farthest, glm::length(sphere.position));

        const ShapeSample cone = SampleShape({ParticleShapeType::Cone, 1.0f, 30.0f}, random);
        EXPECT_FLOAT_EQ(cone.position.z, 0.0f);
        EXPECT_LE(glm::length(cone.position), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(cone.direction), 1.0f, 1e-5f);
        EXPECT_GE(cone.direction.z, cosOfThirty - 1e-5f) << "no particle leaves wider than the cone's angle";
        // A wider angle has a smaller cosine, so the minimum tracks the widest departure, starting
        // from 1 for straight ahead.
        widestCone = std::min(widestCone, cone.direction.z);
    }
    EXPECT_GT(farthest, 1.8f) << "births fill the sphere out to its surface";
    // The cosine of 27 degrees is about 0.891 and that of 30 about 0.866, so at least one draw
    // must fall in the outer three degrees.
    EXPECT_LT(widestCone, std::cos(glm::radians(27.0f))) << "the rim leaves near the full angle";
}

} // namespace
