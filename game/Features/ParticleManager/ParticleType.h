#pragma once
#include "engine/serialization/EnumName.h"

#include <array>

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

/// The kinds by name, as documents and log lines write them.
inline auto DescribeEnum(ParticleType) {
    using Engine::Serialization::EnumName;
    return std::array{EnumName{"Hit", ParticleType::Hit},
                      EnumName{"Sparkle", ParticleType::Sparkle},
                      EnumName{"BodyParts", ParticleType::BodyParts},
                      EnumName{"DustCloud", ParticleType::DustCloud},
                      EnumName{"Splash", ParticleType::Splash},
                      EnumName{"SubTrapImpact", ParticleType::SubTrapImpact},
                      EnumName{"SubTrapDisappear", ParticleType::SubTrapDisappear},
                      EnumName{"TrapSmoke", ParticleType::TrapSmoke}};
}

} // namespace Game::Features::ParticleManager
