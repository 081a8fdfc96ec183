// Cost of the tween pass: 1,000 position tweens running at once, advanced by one 60 Hz frame.
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Engine;
using namespace Engine::Tweening;

void ThousandPositionTweensOneFrame(benchmark::State& state) {
    constexpr int kTweens = 1000;
    constexpr float kFrame = 1.0f / 60.0f;
    Scene scene;
    TweenManager& tweens = scene.System<TweenManager>();
    for (int i = 0; i < kTweens; ++i) {
        Transform& transform = scene.CreateObject("Mover " + std::to_string(i)).GetTransform();
        // Endless, so every frame measured moves all of them.
        Move(transform, {static_cast<float>(i), 1.0f, 5.0f}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    tweens.OnTweens(kFrame, kFrame); // takes them in and starts them
    for (auto _ : state) tweens.OnTweens(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(ThousandPositionTweensOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
