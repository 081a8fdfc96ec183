// What the value tweens write: values reached through getters and setters.
#include "engine/tween/ValueTweens.h"

#include "tests/engine/tween/TweenSceneTest.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::ExpectNear;
using Engine::Tweening::Testing::TweenSceneTest;

namespace {

// Tweens plain local variables through getter and setter lambdas and checks what arrives in them
// as the scene is ticked. The lambdas capture by reference, so each variable has to outlive the
// last step of its tween. Linear eases make the expected values simple fractions of the distance.
class ValueTweens : public TweenSceneTest {};

TEST_F(ValueTweens, GettersAndSettersCarryEveryKindOfValue) {
    int count = 0;
    To<int>(tweens, [&] { return count; }, [&](const int& v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    glm::vec4 tint{1, 0, 0, 1};
    Color(tweens, [&] { return tint; }, [&](const glm::vec4& c) { tint = c; }, {0, 0, 1, 0}, 1.0f).SetEase(Ease::Linear);
    glm::vec2 size{100, 50};
    Size(tweens, [&] { return size; }, [&](const glm::vec2& s) { size = s; }, {200, 100}, 1.0f).SetEase(Ease::Linear);
    glm::vec2 anchored{0, 0};
    AnchorPos(tweens, [&] { return anchored; }, [&](const glm::vec2& a) { anchored = a; }, {-20, 40}, 1.0f)
        .SetEase(Ease::Linear);
    // The glm quaternion constructor takes w first, so this is the identity, no rotation.
    glm::quat turn{1, 0, 0, 0};
    To<glm::quat>(tweens, [&] { return turn; }, [&](const glm::quat& q) { turn = q; },
                  glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)), 1.0f)
        .SetEase(Ease::Linear);

    Run(2);
    EXPECT_EQ(count, 2);
    // The short frame brings the time to 0.26 s, giving 2.6, where rounding and truncation differ;
    // the 0.24 s frame after it reaches the half-way point.
    Run(1, 0.06f);
    EXPECT_EQ(count, 3); // 2.6 goes to the nearest whole number
    Run(1, 0.24f);
    EXPECT_EQ(count, 5);
    ExpectNear(tint, {0.5f, 0, 0.5f, 0.5f});
    ExpectNear(size, {150, 75});
    ExpectNear(anchored, {-10, 20});
    // Half of the 90 degrees about x tips up by 45 degrees towards +z.
    ExpectNear(turn * glm::vec3(0, 1, 0), {0, std::sqrt(0.5f), std::sqrt(0.5f)});
    Run(5);
    EXPECT_EQ(count, 10);
    ExpectNear(tint, {0, 0, 1, 0});
}

// One-component tweens read the whole value afresh each step and write back only their part, so
// whatever else moves the other parts keeps its say.
TEST_F(ValueTweens, OneComponentTweensLeaveTheOthersAlone) {
    glm::vec2 anchored{0, 7};
    AnchorPosX(tweens, [&] { return anchored; }, [&](const glm::vec2& a) { anchored = a; }, 100.0f, 1.0f)
        .SetEase(Ease::Linear);
    glm::vec2 other{3, 0};
    AnchorPosY(tweens, [&] { return other; }, [&](const glm::vec2& a) { other = a; }, -50.0f, 1.0f)
        .SetEase(Ease::Linear);
    glm::vec4 colour{1, 0.5f, 0.25f, 1};
    Fade(tweens, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);

    Run(5);
    ExpectNear(anchored, {50, 7});
    ExpectNear(other, {3, -25});
    ExpectNear(colour, {1, 0.5f, 0.25f, 0.5f});
    // Changed between steps: a tween that had stored the whole vector at its start would write
    // back y = 7 and red = 1.
    anchored.y = 9;
    colour.r = 0.0f;
    Run(5);
    ExpectNear(anchored, {100, 9});
    ExpectNear(colour, {0, 0.5f, 0.25f, 0});
}

} // namespace
