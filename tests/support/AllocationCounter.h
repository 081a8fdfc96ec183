#pragma once
#include <cstdint>

namespace Testing {

/// Allocations made through operator new (any thread) since the test binary started: for tests
/// that prove a steady state allocates nothing. The test binary's own operator new and delete
/// count them; delete only frees.
std::uint64_t NewCount();

} // namespace Testing
