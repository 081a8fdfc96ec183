/*
 * Turns one authored element into a live enemy: it takes the spawn point and rotation from
 * EnemyManager, shifts the point sideways, instantiates the prefab there and announces the enemy
 * on the bus.
 */
#include "game/Features/WaveSystem/WaveElement.h"

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/Features/EnemySystem/EnemyBehaviour.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::WaveSystem {

using Features::EnemySystem::Src::EnemyBehaviour;
using Features::EnemySystem::Src::EnemyManager;

EnemyBehaviour* WaveElement::Spawn(Engine::Scene& scene, float x) const {
    if (!Transform || !Transform->Prefab) return nullptr;
    const glm::quat rotation = EnemyManager::GetSpawnRotation();
    // Rows spread across the lane: the offset runs along the spawn point's own right.
    const glm::vec3 position = EnemyManager::GetNextSpawnPosition() + rotation * glm::vec3(x, 0.0f, 0.0f);
    EnemyBehaviour& enemy = Transform->Prefab.Instantiate(scene, nullptr, position, rotation);
    // The x sent here is the world coordinate after rotation and spawn point are applied, not the
    // lane offset passed in.
    Main::BusSystem::CallAddWaveElement(&enemy, Transform->MovementData, Transform->RotationData, position.x,
                                        Transform->EditorColor.ToColor32());
    return &enemy;
}

} // namespace Game::WaveSystem
