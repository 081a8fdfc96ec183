// The interface over the first level's home screen, in the game's main scene after the splash:
// one frame drawn offscreen at the phone's 540 x 960, and one pass of the interface's input and
// layout with nothing changing, each with the heap allocations it makes.
#include "bench/AllocationCount.h"
#include "bench/Statistics.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/MainScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The main scene over a fresh data folder, run past its splash to the home screen.
class HomeScreen {
public:
    HomeScreen() : _previous(Engine::IO::DataFolder::Path()) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "lane-defence-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _folder = pattern;
        Engine::IO::DataFolder::SetPath(_folder);
        _scene = std::make_unique<Engine::Scene>();
        Game::BuildMainScene(*_scene);
        for (int frame = 0; frame < 4 * 60; ++frame) Frame();
    }
    ~HomeScreen() {
        _scene->System<Engine::RenderSystem>().SetTarget(nullptr);
        _scene.reset();
        Engine::IO::DataFolder::SetPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    Engine::Scene& GetScene() { return *_scene; }
    void Frame() { _scene->Tick(1.0f / 60.0f); }

private:
    std::filesystem::path _previous;
    std::filesystem::path _folder;
    std::unique_ptr<Engine::Scene> _scene;
};

void CountAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// A whole frame of the home screen drawn offscreen: the world under it, the interface over it.
void BM_HomeScreenDrawn(benchmark::State& state) {
    HomeScreen home;
    std::string error;
    auto target = Engine::OffscreenTarget::Create({540, 960}, error);
    if (!target) return state.SkipWithError(error.c_str());
    home.GetScene().System<Engine::RenderSystem>().SetTarget(target.get());
    home.Frame();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) home.Frame();
    CountAllocations(state, before);
}
BENCHMARK(BM_HomeScreenDrawn)->Apply([](auto* b) { Bench::WithMinimum(b); })->Unit(benchmark::kMillisecond);

// The interface's own share of a frame when nothing changes: taking the pointers, sizing the
// canvases, walking their trees for layout and meshes, and finding nothing to rebuild.
void BM_InterfacePassUnchanged(benchmark::State& state) {
    HomeScreen home;
    Engine::UI::UISystem& ui = home.GetScene().System<Engine::UI::UISystem>();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        ui.OnInput();
        ui.OnBeforeRender();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_InterfacePassUnchanged)->Apply([](auto* b) { Bench::WithMinimum(b); })->Unit(benchmark::kMicrosecond);

} // namespace
