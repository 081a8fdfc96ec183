#pragma once
#include "engine/core/FrameSystem.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Engine {

class Scene;

/// What a pointer (the mouse, or one finger) did.
enum class PointerPhase { Down, Move, Up };

/// One pointer change, at a point of the drawn frame in pixels from its top-left corner.
struct PointerEvent {
    /// The mouse is Pointers::kMouse; each finger has an id of its own while it touches.
    long long pointer = 0;
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 position{0.0f};
};

/// The mouse and the fingers between frames: the window, or a script tapping as a finger would,
/// reports each change here, and the interface takes them all, in the order they happened, at
/// the input phase of the next frame (`scene.System<Pointers>()`).
class Pointers final : public FrameSystem {
public:
    static constexpr long long kMouse = -1;

    explicit Pointers(Scene&) {}

    void Report(const PointerEvent& event) { _pending.push_back(event); }

    /// The changes reported since the last call; valid until the next call.
    std::span<const PointerEvent> Take() {
        _taken.clear();
        _taken.swap(_pending);
        return _taken;
    }

private:
    std::vector<PointerEvent> _pending;
    std::vector<PointerEvent> _taken;
};

} // namespace Engine
