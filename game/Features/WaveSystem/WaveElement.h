#pragma once
#include <cstdint>

#include "engine/serialization/TypeBuilder.h"

namespace Game::WaveSystem {

/// One enemy of a wave row, by its column in the row.
/// The enemy to spawn joins this record as a reference to its enemy asset once that asset type exists.
struct WaveElement {
    std::int32_t Col = 0;

    bool operator==(const WaveElement&) const = default;
};

/// The fields designers write for one enemy of a row.
inline void Describe(Engine::Serialization::TypeBuilder<WaveElement>& type) { type.Field("Col", &WaveElement::Col).Min(0); }

} // namespace Game::WaveSystem
