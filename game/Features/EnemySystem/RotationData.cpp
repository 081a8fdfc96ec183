/*
 * Describes only the turn rate, bounded below at 0 so that no step turns away from the heading.
 */
#include "game/Features/EnemySystem/RotationData.h"

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::EnemySystem::Src {

void Describe(Engine::Serialization::TypeBuilder<RotationData>& type) {
    type.Field("SmoothingValue", &RotationData::SmoothingValue).Min(0);
}

} // namespace Game::Features::EnemySystem::Src
