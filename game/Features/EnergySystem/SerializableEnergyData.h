#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::EnergySystem {

/// The energy supply's progress file: the asset's GUID, repeated for whoever reads the file, and its level.
struct SerializableEnergyData {
    std::string Guid;
    std::int32_t PersistentIndexInProperties = 0;
};

/// The file's keys, in the order they are written.
inline void Describe(Engine::Serialization::TypeBuilder<SerializableEnergyData>& type) {
    type.Field("Guid", &SerializableEnergyData::Guid);
    type.Field("PersistentIndexInProperties", &SerializableEnergyData::PersistentIndexInProperties);
}

} // namespace Game::Features::EnergySystem
