// The two hops of a 3D coin: world-fixed landing x values and peak heights, whatever the kill's x.
#include "game/Features/CurrencySystem/CoinPathJob.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Game::CurrencySystem::CoinPathJob;

// Compares each axis on its own so that a failure names the one that is off. The caller's traces
// add the case and the point.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(CoinPathJob, HopsLandBesideTheLaneAtWorldPositionsOnTheSideOfRandomDir) {
    struct Case {
        int randomDir;
        std::array<glm::vec3, 3> path1;
        std::array<glm::vec3, 3> path2;
    };
    const glm::vec3 kill{0.8f, 1.2f, 4.0f};
    // Each path is start, peak, landing. For side 0 the first peak is halfway in x, (0.8 - 2.5) /
    // 2 = -0.85, and the second hop ends at 2.5 * 4 / 3 = 10 / 3. In z the peak already has the
    // landing's value: 4 + 0.6 = 4.6, then 4 + 0.6 * 4 / 3 = 4.8.
    const Case cases[] = {
        {0,
         {kill, glm::vec3(-0.85f, 1.5f, 4.6f), glm::vec3(-2.5f, 0.3f, 4.6f)},
         {glm::vec3(-2.5f, 0.3f, 4.6f), glm::vec3(-17.5f / 6.0f, 0.5f, 4.8f), glm::vec3(-10.0f / 3.0f, 0.3f, 4.8f)}},
        {1,
         {kill, glm::vec3(1.65f, 1.5f, 4.6f), glm::vec3(2.5f, 0.3f, 4.6f)},
         {glm::vec3(2.5f, 0.3f, 4.6f), glm::vec3(17.5f / 6.0f, 0.5f, 4.8f), glm::vec3(10.0f / 3.0f, 0.3f, 4.8f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.randomDir);
        CoinPathJob job;
        // Execute works from these five inputs, so they are set before it runs.
        job.Position = kill;
        job.GroundY = 0.3f;
        job.XDistance = 2.5f;
        job.RandomizedZ = 0.6f;
        job.RandomDir = c.randomDir;
        job.Execute();
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(job.Path1[i], c.path1[i]);
            ExpectNear(job.Path2[i], c.path2[i]);
        }
    }
}

} // namespace
