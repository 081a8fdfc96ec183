#pragma once
#include "engine/core/Component.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pool/GameObjectPool.h"
#include "engine/render/Color.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/ParticleManager/ParticleType.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <vector>

namespace Game::Features::ParticleManager::Src {

using Game::Features::ParticleManager::ParticleType;

/// The scene's pooled particle effects, one pool per kind, made and prewarmed when the manager
/// wakes. Effects are asked for through the hub's SpawnParticle, or directly with a scale and a
/// colour through SpawnParticleStatic, and come back through ReturnParticle when they stop.
class ParticleManager : public Engine::Component {
public:
    /// One authored entry of the manager's list: which template serves a kind, and how many
    /// instances to make up front.
    struct ParticlePrefab {
        ParticleType Type = ParticleType::Hit;
        Engine::Serialization::TemplateRef<Engine::ParticleSystem> Prefab;
        int InitialSize = 10;

        static void Describe(Engine::Serialization::TypeBuilder<ParticlePrefab>& type);
    };

    /// The manager that woke last; null once it is destroyed (or before any wakes).
    static ParticleManager* Instance();
    /// The "ParticlePool" object at the scene root that holds every pooled system; null before a
    /// manager wakes or once that object is gone.
    static Engine::GameObject* Parent();

    /// Plays a pooled effect of `type` at a world position and rotation, with a local scale (a zero
    /// scale keeps the one the instance already has) and a start colour. A kind with no pool is
    /// logged as a warning and plays nothing.
    void SpawnParticleStatic(ParticleType type, glm::vec3 position, glm::quat rotation, glm::vec3 scale,
                             Engine::Color color);

    /// The pool serving `type`, or null when the list has no usable entry for it.
    const Engine::GameObjectPool* Pool(ParticleType type) const;

    /// The authored list, read when the manager wakes; later entries for a kind replace earlier ones.
    std::vector<ParticlePrefab> particlesArray;

    static void Describe(Engine::Serialization::TypeBuilder<ParticleManager>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSpawnParticle(ParticleType type, glm::vec3 worldPosition, glm::quat rotation);
    void OnReturnParticle(ParticleType type, Engine::ParticleSystem* instance);
    /// The pool serving `type`; null, with the warning, when there is none.
    Engine::GameObjectPool* PoolOrWarn(ParticleType type);
    /// An instance from `pool`, placed at a world position and rotation under the pool object.
    Engine::ParticleSystem& Rent(Engine::GameObjectPool& pool, const glm::vec3& position, const glm::quat& rotation);

    static inline ParticleManager* _instance = nullptr;
    static inline Engine::Ref<Engine::GameObject> _parent; // the pool object of the manager that woke last

    Engine::Ref<Engine::Transform> _poolRoot; // this manager's own pool object

    std::map<ParticleType, Engine::GameObjectPool> _particlePools;
};

} // namespace Game::Features::ParticleManager::Src
