// Paths: constant speed along straight or smooth curves through every point.
#include "engine/tween/PathCurve.h"

#include "tests/engine/tween/TweenSceneTest.h"

#include <algorithm>
#include <vector>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::ExpectNear;

namespace {

TEST(PathCurve, StraightPathsGoAtConstantSpeedThroughTheirPoints) {
    // The repeated point makes a segment of no length, which takes no time.
    const PathCurve path({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 20.0f);
    ExpectNear(path.AtFraction(0.25f), {5, 0, 0});
    ExpectNear(path.AtFraction(0.5f), {10, 0, 0});
    ExpectNear(path.AtFraction(0.75f), {10, 5, 0});
    ExpectNear(path.AtFraction(1.0f), {10, 10, 0});
    ExpectNear(path.AtFraction(-1.0f), {0, 0, 0});
    ExpectNear(path.AtFraction(2.0f), {10, 10, 0});

    ExpectNear(PathCurve({{3, 4, 5}}, PathType::CatmullRom).AtFraction(0.5f), {3, 4, 5});
    ExpectNear(PathCurve({}, PathType::Linear).AtFraction(0.5f), {0, 0, 0});
}

TEST(PathCurve, SmoothPathsPassThroughTheirPointsAndCurveBetween) {
    const std::vector<glm::vec3> corners{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const PathCurve path(corners, PathType::CatmullRom);
    std::vector<float> nearest(corners.size(), 1e9f);
    float widest = 0.0f;
    glm::vec3 previous = path.AtFraction(0.0f);
    std::vector<float> steps;
    for (int i = 1; i <= 1000; ++i) {
        const glm::vec3 p = path.AtFraction(i / 1000.0f);
        for (std::size_t c = 0; c < corners.size(); ++c) nearest[c] = std::min(nearest[c], glm::length(p - corners[c]));
        widest = std::max(widest, p.x);
        steps.push_back(glm::length(p - previous));
        previous = p;
    }
    for (float distance : nearest) EXPECT_LT(distance, 0.05f);
    // The middle of the second segment swings out past the straight line: (11.25, 5, 0).
    EXPECT_NEAR(widest, 11.25f, 0.05f);
    EXPECT_GT(path.Length(), 30.0f);
    // Equal fractions cover nearly equal distances.
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_LT(*most / *least, 1.1f);
}

} // namespace
