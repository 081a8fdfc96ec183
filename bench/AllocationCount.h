#pragma once
#include <cstdint>

namespace Bench {

/// Heap allocations made by the whole process so far: every malloc, calloc, realloc and aligned
/// allocation of the program and of the libraries it uses (operator new among them).
std::uint64_t AllocationCount();

} // namespace Bench
