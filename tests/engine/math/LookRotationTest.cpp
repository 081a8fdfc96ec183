// Turning +z to a direction: the ordinary case, and the two where no up can be leaned to.
#include "engine/math/LookRotation.h"

#include <gtest/gtest.h>

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-5f; }

TEST(LookRotation, TurnsForwardToTheDirectionWithUpLeaningUp) {
    struct Case {
        glm::vec3 direction, forward, up;
    };
    for (const Case& c : {Case{{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -3}, {0, 0, -1}, {0, 1, 0}},
                          Case{{0, -1, 0}, {0, -1, 0}, {0, 0, 1}}, Case{{0, 2, 0}, {0, 1, 0}, {0, 0, -1}},
                          Case{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}}) {
        const glm::quat turn = Engine::LookRotation(c.direction);
        EXPECT_TRUE(Near(turn * glm::vec3(0, 0, 1), c.forward)) << c.direction.x << "," << c.direction.y << "," << c.direction.z;
        EXPECT_TRUE(Near(turn * glm::vec3(0, 1, 0), c.up)) << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
}

} // namespace
