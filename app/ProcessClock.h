#pragma once
#include <chrono>

namespace App {

/// When the process started, as near as the program can tell: the first call, made first thing
/// in main.
inline std::chrono::steady_clock::time_point ProcessStart() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

} // namespace App
