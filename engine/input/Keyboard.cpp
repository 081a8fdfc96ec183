/*
 * Maps key names to keys, and on each OnInput call applies the queued changes in order to the held
 * and just-pressed state.
 */
#include "engine/input/Keyboard.h"

#include <utility>

namespace Engine {

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // Relies on the enum listing letters, and likewise digits, consecutively: 'C' becomes
        // Key::A + 2.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    }
    static constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Space", Key::Space}, {"Return", Key::Return}, {"Escape", Key::Escape},
        {"Tab", Key::Tab},     {"Backspace", Key::Backspace}, {"Left", Key::Left},
        {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},
        {"Backquote", Key::Backquote},
    };
    for (const auto& [keyName, key] : kNamed)
        if (keyName == name) return key;
    return std::nullopt;
}

void Keyboard::Tap(Key key) {
    Report(key, true);
    _releaseNextFrame.push_back(key);
}

void Keyboard::OnInput() {
    _down.fill(false);
    std::vector<Change> changes;
    // Empties the queue before the tap releases are pushed below, so those wait for the next call.
    changes.swap(_pending);
    for (const Change& change : changes) {
        // Only a change from up to down counts, so repeated downs of a held key set nothing, while
        // a press and release in one batch still registers as a press.
        if (change.down && !_held[Index(change.key)]) _down[Index(change.key)] = true;
        _held[Index(change.key)] = change.down;
    }
    // A tap lets go after the frame it went down in.
    for (Key key : _releaseNextFrame) _pending.push_back({key, false});
    _releaseNextFrame.clear();
}

} // namespace Engine
