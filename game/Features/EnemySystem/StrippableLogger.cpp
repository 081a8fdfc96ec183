/*
 * Forwards messages to the engine log at the matching level, which gives callers one place where
 * their logging can be changed.
 */
#include "game/Features/EnemySystem/StrippableLogger.h"

#include "engine/core/Log.h"

namespace Game::Features::EnemySystem::Src {

void StrippableLogger::Log(std::string_view message) { Engine::Log::Info(message); }
void StrippableLogger::Warning(std::string_view message) { Engine::Log::Warning(message); }
void StrippableLogger::Error(std::string_view message) { Engine::Log::Error(message); }

} // namespace Game::Features::EnemySystem::Src
