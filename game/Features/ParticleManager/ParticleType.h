#pragma once

namespace Game::Features::ParticleManager {

/// The kinds of pooled particle effect. The numbers are fixed, so a kind keeps its value wherever it is stored.
enum class ParticleType {
    Hit = 0,
    Sparkle = 1,
    BodyParts = 2,
    DustCloud = 3,
    Splash = 4,
    SubTrapImpact = 5,
    SubTrapDisappear = 6,
    TrapSmoke = 7,
};

} // namespace Game::Features::ParticleManager
