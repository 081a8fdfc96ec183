#pragma once
#include "engine/serialization/InterfaceRef.h"
#include "game/Features/EnergySystem/Src/ITutorialSteps.h"

namespace Game::UISystem {

/// The first tutorial as the result panels meet it: a step of it while it runs, nothing once it
/// is played or while there is none.
using FirstTutorialRef = Engine::Serialization::InterfaceRef<Features::EnergySystem::ITutorialSteps>;

/// The tutorial is there and not yet played.
inline bool IsRunning(const FirstTutorialRef& tutorial) {
    const auto* steps = tutorial.Get();
    return steps && !steps->IsTutorialPlayed();
}

/// Moves a running tutorial on; nothing otherwise.
inline void ContinueIfRunning(const FirstTutorialRef& tutorial) {
    if (IsRunning(tutorial)) tutorial->ContinuePlaying();
}

} // namespace Game::UISystem
