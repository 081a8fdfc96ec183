#include "game/Features/EnemySystem/MovementData.h"

#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::EnemySystem::Src {

void Describe(Engine::Serialization::TypeBuilder<MovementData>& type) {
    type.Field("XSpeed", &MovementData::XSpeed).Min(0);
    // A walking speed of 0 would leave an enemy standing after its first turn, and its wave unending.
    type.Field("ZSpeed", &MovementData::ZSpeed).Above(0);
}

} // namespace Game::Features::EnemySystem::Src
