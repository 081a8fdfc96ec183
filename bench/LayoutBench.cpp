// Cost of the layout groups in the interface's pass: a list of 20 rows of 3 items in a column,
// each group asked once a frame as the pass asks it, with nothing changed and with one item's
// width changing every frame.
#include "bench/AllocationCount.h"
#include "bench/Statistics.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

// The scene owns the whole tree, while groups and items hold plain pointers into it, so they are
// good only while this object lives. Groups are stored root first, then row by row: 1 + 20 = 21
// entries.
struct ListScreen {
    static constexpr int kRows = 20;
    static constexpr int kItems = 3;

    ListScreen() {
        GameObject& root = scene.CreateObject("List");
        root.AddComponent<RectTransform>().SetSizeDelta({1000, 2000});
        groups.push_back(&root.AddComponent<VerticalLayoutGroup>());
        for (int r = 0; r < kRows; ++r) {
            GameObject& row = scene.CreateObject("Row", &root.GetTransform());
            row.AddComponent<RectTransform>();
            groups.push_back(&row.AddComponent<HorizontalLayoutGroup>());
            for (int i = 0; i < kItems; ++i) {
                GameObject& item = scene.CreateObject("Item", &row.GetTransform());
                item.AddComponent<RectTransform>();
                auto& element = item.AddComponent<LayoutElement>();
                // Items in a row prefer widths of 100, 110 and 120, so items[0] starts at 100.
                element.SetPreferredWidth(100.0f + 10.0f * i);
                element.SetPreferredHeight(40.0f);
                items.push_back(&element);
            }
        }
        // Laid out here, before a benchmark reads its starting allocation count, so the first
        // layout of a new tree stays out of the figures.
        Pass();
        Pass();
    }
    // Parents before children, as the interface's pass walks them.
    void Pass() {
        for (LayoutGroup* group : groups) group->ApplyLayout(false);
    }

    Scene scene;
    std::vector<LayoutGroup*> groups;
    std::vector<LayoutElement*> items;
};

// Divides by the iterations run, so call it after the timing loop. The starting count must be read
// after the screen is built, or the building would be spread over the passes.
void Report(benchmark::State& state, std::uint64_t allocationsBefore) {
    state.counters["allocs/pass"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}

void BM_LayoutPassUnchanged(benchmark::State& state) {
    ListScreen screen;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) screen.Pass();
    Report(state, before);
}
BENCHMARK(BM_LayoutPassUnchanged)->Apply([](auto* b) { Bench::WithMinimum(b); })->Unit(benchmark::kMicrosecond);

void BM_LayoutPassOneItemChanged(benchmark::State& state) {
    ListScreen screen;
    LayoutElement& item = *screen.items[0];
    float width = 100.0f;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        // Starts from the width the item was built with, so even the first iteration is a real
        // change: 120, then 100, then 120. Set before the pass, each change is met by the pass of
        // its own iteration.
        width = width == 100.0f ? 120.0f : 100.0f;
        item.SetPreferredWidth(width);
        screen.Pass();
    }
    Report(state, before);
}
BENCHMARK(BM_LayoutPassOneItemChanged)->Apply([](auto* b) { Bench::WithMinimum(b); })->Unit(benchmark::kMicrosecond);

} // namespace
