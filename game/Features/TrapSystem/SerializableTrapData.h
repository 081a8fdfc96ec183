#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::TrapSystem::Src {

/// A trap's progress file: the asset's GUID, repeated for whoever reads the file, its level and
/// whether the player has unlocked it.
struct SerializableTrapData {
    std::string Guid;
    std::int32_t PersistentIndexInProperties = 0;
    bool Unlocked = false;
};

/// The file's keys, in the order they are written.
inline void Describe(Engine::Serialization::TypeBuilder<SerializableTrapData>& type) {
    type.Field("Guid", &SerializableTrapData::Guid);
    type.Field("PersistentIndexInProperties", &SerializableTrapData::PersistentIndexInProperties);
    type.Field("Unlocked", &SerializableTrapData::Unlocked);
}

} // namespace Game::Features::TrapSystem::Src
