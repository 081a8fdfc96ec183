#pragma once
#include "engine/core/GameObject.h"

namespace Game::UISystem {

/// Panels show and hide by activating their own object, and only when it is in the other state,
/// so an object already as asked sees no enable or disable.
inline void SetActiveIfNeeded(Engine::GameObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

} // namespace Game::UISystem
