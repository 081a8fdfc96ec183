#pragma once
#include <string_view>

namespace Game::Features::EnemySystem::Src {

/// Log lines that a release build could drop: each writes its message to the engine console at
/// its level.
class StrippableLogger {
public:
    StrippableLogger() = delete;

    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

} // namespace Game::Features::EnemySystem::Src
