#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"

namespace Game::HeroSystem {

/// The hero's progress file: the asset's GUID, repeated for whoever reads the file, and its level.
struct SerializableHeroData {
    std::string Guid;
    std::int32_t PersistentIndexInProperties = 0;
};

/// The file's keys, in the order they are written.
inline void Describe(Engine::Serialization::TypeBuilder<SerializableHeroData>& type) {
    type.Field("Guid", &SerializableHeroData::Guid);
    type.Field("PersistentIndexInProperties", &SerializableHeroData::PersistentIndexInProperties);
}

} // namespace Game::HeroSystem
