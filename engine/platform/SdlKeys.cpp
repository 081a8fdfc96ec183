/*
 * Translates SDL key codes into the engine's keys by value alone, keeping no state; a code outside
 * the two ranges and the switch yields an empty optional.
 */
#include "engine/platform/SdlKeys.h"

#include <SDL.h>

namespace Engine {

std::optional<Key> KeyFromSdlKeycode(std::int32_t keycode) {
    // Works by offset, so the keys from Key::A on must follow the alphabet without gaps: SDLK_d is
    // SDLK_a + 3 and becomes Key::A + 3.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
    switch (keycode) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_BACKQUOTE: return Key::Backquote;
    default: return std::nullopt;
    }
}

} // namespace Engine
