// The real battle of the last level (see BattleScene): one fixed step headless at growing enemy
// counts, one frame drawn offscreen at the phone's 540 x 960 with 250 enemies, and the heap
// allocations of steady frames, headless and drawn.
#include "bench/AllocationCount.h"
#include "bench/BattleScene.h"
#include "bench/Statistics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Bench::BattleScene;

constexpr int kFullLane = 250;
constexpr glm::ivec2 kPhoneFrame{540, 960};
// Frames in each stretch over which allocations are counted, and frames played before the first
// so that it starts once what the battle's start grows (pools, kept lists) has grown.
constexpr int kSteadyFrames = 60;
constexpr int kWarmUpFrames = 120;

// A battle drawn into an offscreen picture of the phone's size (none when `drawn` is false).
struct Battle {
    explicit Battle(int enemies, bool drawn) : scene(enemies) {
        if (!scene.Ready()) {
            error = scene.Error();
            return;
        }
        if (!drawn) return;
        target = Engine::OffscreenTarget::Create(kPhoneFrame, error);
        if (target) scene.GetScene().System<Engine::RenderSystem>().SetTarget(target.get());
    }
    ~Battle() { scene.GetScene().System<Engine::RenderSystem>().SetTarget(nullptr); }
    bool Ready() const { return error.empty(); }

    BattleScene scene;
    std::unique_ptr<Engine::OffscreenTarget> target;
    std::string error;
};

void Measure(benchmark::State& state, Battle& battle) {
    if (!battle.Ready()) return state.SkipWithError(battle.error.c_str());
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) battle.scene.Step();
    state.counters["enemies"] = battle.scene.EnemyCount();
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_BattleStep(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)), false);
    Measure(state, battle);
}
BENCHMARK(BM_BattleStep)->Apply([](auto* b) { Bench::WithMinimum(b); })->Arg(10)->Arg(50)->Arg(100)->Arg(kFullLane)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameDrawn(benchmark::State& state) {
    Battle battle(kFullLane, true);
    Measure(state, battle);
    if (!battle.Ready()) return;
    // What the last frame sent the backend.
    const Engine::Frame& frame = battle.scene.GetScene().System<Engine::RenderSystem>().BuildFrame(kPhoneFrame);
    double triangles = 0, batches = 0;
    for (const Engine::FramePass& pass : frame.passes)
        for (const Engine::FrameBatch& batch : pass.batches) {
            ++batches;
            triangles += static_cast<double>(batch.indices.empty() ? batch.vertices.size() : batch.indices.size()) / 3;
        }
    state.counters["triangles"] = triangles;
    state.counters["batches"] = batches;
}
BENCHMARK(BM_BattleFrameDrawn)->Apply([](auto* b) { Bench::WithMinimum(b); })->Unit(benchmark::kMillisecond);

// Each iteration is a stretch of steady frames; the figure is its allocations per frame.
void AllocationsPerFrame(benchmark::State& state, bool drawn) {
    Battle battle(kFullLane, drawn);
    if (!battle.Ready()) return state.SkipWithError(battle.error.c_str());
    for (int frame = 0; frame < kWarmUpFrames; ++frame) battle.scene.Step();
    double allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Bench::AllocationCount();
        for (int frame = 0; frame < kSteadyFrames; ++frame) battle.scene.Step();
        allocations += static_cast<double>(Bench::AllocationCount() - before);
    }
    state.counters["allocs/frame"] = allocations / (static_cast<double>(state.iterations()) * kSteadyFrames);
}
void BM_AllocationsPerFrameHeadless(benchmark::State& state) { AllocationsPerFrame(state, false); }
void BM_AllocationsPerFrameDrawn(benchmark::State& state) { AllocationsPerFrame(state, true); }
BENCHMARK(BM_AllocationsPerFrameHeadless)->Apply([](auto* b) { Bench::WithMinimum(b); })->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllocationsPerFrameDrawn)->Apply([](auto* b) { Bench::WithMinimum(b); })->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
