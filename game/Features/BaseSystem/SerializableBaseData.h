#pragma once
#include <cstdint>
#include <string>

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::BaseSystem::Src {

/// The base's progress file: the asset's GUID, repeated for whoever reads the file, and its level.
struct SerializableBaseData {
    std::string Guid;
    std::int32_t PersistentIndexInProperties = 0;
};

/// The file's keys, in the order they are written.
inline void Describe(Engine::Serialization::TypeBuilder<SerializableBaseData>& type) {
    type.Field("Guid", &SerializableBaseData::Guid);
    type.Field("PersistentIndexInProperties", &SerializableBaseData::PersistentIndexInProperties);
}

} // namespace Game::Features::BaseSystem::Src
