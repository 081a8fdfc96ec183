#pragma once
#include "engine/input/Keyboard.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// The game's key for an SDL key code (the key as the player's layout names it), or nothing for a
/// key the game does not read.
std::optional<Key> KeyFromSdlKeycode(std::int32_t keycode);

} // namespace Engine
