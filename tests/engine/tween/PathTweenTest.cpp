// The path tween: it starts where its transform stands when it starts.
#include "engine/tween/PathTween.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenSceneTest.h"

using namespace Engine;
using namespace Engine::Tweening;
using Engine::Tweening::Testing::ExpectNear;
using Engine::Tweening::Testing::TweenSceneTest;

namespace {

class PathTweens : public TweenSceneTest {};

TEST_F(PathTweens, StartsWhereItsTransformStandsWhenItStarts) {
    Path(transform, {{0, 10, 0}, {10, 10, 0}}, 2.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    transform.SetPosition({0, 5, 0}); // the path is taken from here, not from where it was made
    Run(5);
    ExpectNear(transform.Position(), {0, 5, 0});
    Run(5);
    ExpectNear(transform.Position(), {0, 8.75f, 0});
    Run(10);
    ExpectNear(transform.Position(), {6.25f, 10, 0});
    Run(5);
    EXPECT_EQ(transform.Position(), glm::vec3(10, 10, 0));

    PathTween& timed = Path(transform, {{10, 0, 0}}, 5.0f).SetSpeedBased();
    Run(1);
    EXPECT_FLOAT_EQ(timed.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(timed.Curve().Length(), 10.0f);

    LogCapture log;
    Path(transform, {}, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Tweened\" has no waypoints"));
}

} // namespace
