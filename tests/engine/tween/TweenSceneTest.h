#pragma once
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Tweening::Testing {

/// Each component of a glm vector within `tolerance` of the expected one.
template <class V>
void ExpectNear(const V& actual, const V& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < V::length(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

/// A scene with its tween manager and one object to animate, run in frames of a fixed length.
class TweenSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    void Run(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) scene.Tick(seconds);
    }

    /// A float that tweens write to, for tests of timing.
    struct Value {
        float current = 0.0f;
        ValueGetter<float> Getter() {
            return [this] { return current; };
        }
        ValueSetter<float> Setter() {
            return [this](const float& v) { current = v; };
        }
    };

    /// A linear float tween on `value` from its current value to `end`.
    Tweener<float>& Linear(Value& value, float end, float duration) {
        return tweens.Create<Tweener<float>>(value.Getter(), value.Setter(), end, duration).SetEase(Ease::Linear);
    }

    /// Records callbacks as "name" entries, in the order they ran.
    TweenCallback Note(std::string name) {
        return [this, name] { journal.push_back(name); };
    }

    Scene scene;
    TweenManager& tweens = scene.System<TweenManager>();
    GameObject& object = scene.CreateObject("Tweened");
    Transform& transform = object.GetTransform();
    std::vector<std::string> journal;
};

} // namespace Engine::Tweening::Testing
