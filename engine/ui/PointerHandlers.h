#pragma once
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace Engine::UI {

/// What a pointer did, as the handlers of the object it pressed receive it.
struct PointerEventData {
    long long pointer = 0;
    /// Where it is, in frame pixels from the top-left.
    glm::vec2 position{0.0f};
    /// The graphic's object it hit (for a release, where it was released).
    Ref<GameObject> hit;
};

/// Components that answer a pointer going down on their object (or on a graphic inside it that
/// no nearer object answers).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Components told when the pointer that went down on their object lets go, wherever it is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Components told of a click: a press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace Engine::UI
