#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Bench {

/// Adds the fastest repetition ("_min") to the mean, median and spread the library reports.
inline benchmark::internal::Benchmark* WithMinimum(benchmark::internal::Benchmark* b) {
    return b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace Bench
