#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/serialization/TypeBuilder.h"

namespace Game::Environment {

/// The root of a level's scenery: the two places other features need to find in it.
class GameEnvironment : public Engine::Component {
public:
    /// Where enemies appear; they take its rotation.
    Engine::Ref<Engine::Transform> EnemySpawnPoint;
    /// The base's health bar is placed above this point.
    Engine::Ref<Engine::Transform> HealthbarParent;

    static void Describe(Engine::Serialization::TypeBuilder<GameEnvironment>& type) {
        type.Field("EnemySpawnPoint", &GameEnvironment::EnemySpawnPoint).Required();
        type.Field("HealthbarParent", &GameEnvironment::HealthbarParent).Required();
    }
};

} // namespace Game::Environment
