#pragma once
#include "engine/core/Object.h"

namespace Game::UISystem {

/// The authored configuration, or a new one's defaults when the scene gives none.
template <class Config>
const Config& ConfigOrDefault(const Engine::Ref<Config>& authored) {
    // Kept for the whole run on purpose: it outlives every scene that may fall back on it.
    static const Config& defaults = *new Config();
    const Config* config = authored.Get();
    return config ? *config : defaults;
}

} // namespace Game::UISystem
