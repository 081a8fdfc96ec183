/*
 * Maps each authored key to a member of the enemy kind; the template and walking speeds must be
 * written, while turn rate, name and tint may be left out.
 */
#include "game/Features/EnemySystem/EnemyData.h"

#include "engine/render/ColorCodec.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::Features::EnemySystem::Src {

void EnemyData::Describe(Engine::Serialization::TypeBuilder<EnemyData>& type) {
    type.Field("Prefab", &EnemyData::Prefab).Required();
    type.Field("MovementData", &EnemyData::MovementData).Required();
    type.Field("RotationData", &EnemyData::RotationData);
    type.Field("Name", &EnemyData::Name);
    type.Field("EditorColor", &EnemyData::EditorColor);
}

} // namespace Game::Features::EnemySystem::Src
