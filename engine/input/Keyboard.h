#pragma once
#include "engine/core/FrameSystem.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

/// The keys the game and its developer tools read.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Left, Right, Up, Down, Backquote,
    Count
};

/// A key by the name a script or a bug report uses: a letter or digit ("L", "7"), or "Space",
/// "Return", "Escape", "Tab", "Backspace", "Left", "Right", "Up", "Down", "Backquote".
std::optional<Key> KeyFromName(std::string_view name);

/// The keyboard as the frame sees it: key changes reported between frames (by the window, or a
/// script) take effect together at the frame's input phase, so every reader of a frame agrees.
class Keyboard final : public FrameSystem {
public:
    explicit Keyboard(Scene&) {}

    /// Whether the key went down in this frame.
    bool GetKeyDown(Key key) const { return _down[Index(key)]; }
    /// Whether the key is held.
    bool GetKey(Key key) const { return _held[Index(key)]; }

    /// A key went down or up; seen from the next frame's input phase.
    void Report(Key key, bool down) { _pending.push_back({key, down}); }
    /// Down in the next frame and up again in the one after, as a quick tap.
    void Tap(Key key);

    void OnInput() override;

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    struct Change {
        Key key;
        bool down;
    };
    std::vector<Change> _pending;
    std::vector<Key> _releaseNextFrame;
    std::array<bool, static_cast<std::size_t>(Key::Count)> _down{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> _held{};
};

} // namespace Engine
