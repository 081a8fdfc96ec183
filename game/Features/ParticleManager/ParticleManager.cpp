/*
 * Keeps one object pool per particle kind and plays effects from them. Awake builds and prewarms
 * the pools under a new root object; while the component is enabled, bus events rent and return
 * instances, and SpawnParticleStatic rents directly. Both spawn routes go through PoolOrWarn and
 * Rent, so a kind without a pool logs a warning and plays nothing. A return must name the kind its
 * instance was rented under, since the kind alone selects the pool.
 */
#include "game/Features/ParticleManager/ParticleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/Main/BusSystem.h"

#include <glm/geometric.hpp>

#include <string>

namespace Game::Features::ParticleManager::Src {
namespace {

using Game::Main::BusSystem;

// Where a new pooled instance waits until it is first rented: well above the lane.
constexpr glm::vec3 kCreatePosition{0.0f, 100.0f, 0.0f};
// Below this squared length a requested scale counts as "none given".
constexpr float kZeroScaleSquared = 9.9999994e-11f;

std::string TypeName(ParticleType type) {
    for (const auto& entry : DescribeEnum(type))
        if (entry.value == type) return std::string(entry.name);
    // A value outside the named kinds is written as its number, so 42 reads as "42" in the log.
    return std::to_string(static_cast<int>(type));
}

} // namespace

void ParticleManager::ParticlePrefab::Describe(Engine::Serialization::TypeBuilder<ParticlePrefab>& type) {
    type.Field("Type", &ParticlePrefab::Type);
    type.Field("Prefab", &ParticlePrefab::Prefab);
    type.Field("InitialSize", &ParticlePrefab::InitialSize).Min(0);
}

void ParticleManager::Describe(Engine::Serialization::TypeBuilder<ParticleManager>& type) {
    type.Field("particlesArray", &ParticleManager::particlesArray);
}

ParticleManager* ParticleManager::Instance() { return _instance; }

Engine::GameObject* ParticleManager::Parent() { return _parent.Get(); }

void ParticleManager::Awake() {
    _instance = this;
    Engine::Scene& scene = GetScene();
    Engine::Transform& root = scene.CreateObject("ParticlePool").GetTransform();
    _parent = root.GetGameObject();
    _poolRoot = root;
    for (const ParticlePrefab& entry : particlesArray) {
        if (!entry.Prefab) continue;
        // The pool keeps this factory beyond the loop, so the template and the root handle are
        // captured by value. The scene is held by reference and must outlive the pool.
        auto factory = [&scene, parent = _poolRoot, prefab = entry.Prefab]() -> Engine::GameObject& {
            return prefab.Instantiate(scene, parent.Get(), kCreatePosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                .GetGameObject();
        };
        Engine::GameObjectPool made(root, std::move(factory));
        // The count becomes unsigned here, so it must not be negative: -1 would turn into a huge
        // number. Describe declares the minimum of 0.
        made.Prewarm(static_cast<std::size_t>(entry.InitialSize));
        _particlePools.insert_or_assign(entry.Type, std::move(made));
    }
}

void ParticleManager::OnEnable() {
    BusSystem::SpawnParticle.Subscribe(this, &ParticleManager::OnSpawnParticle);
    BusSystem::ReturnParticle.Subscribe(this, &ParticleManager::OnReturnParticle);
}

void ParticleManager::OnDisable() {
    BusSystem::SpawnParticle.Unsubscribe(this, &ParticleManager::OnSpawnParticle);
    BusSystem::ReturnParticle.Unsubscribe(this, &ParticleManager::OnReturnParticle);
}

void ParticleManager::OnDestroy() {
    // When a second manager has woken since, the pointer is already its own, and destroying the
    // first must not clear it.
    if (_instance == this) _instance = nullptr;
}

const Engine::GameObjectPool* ParticleManager::Pool(ParticleType type) const {
    const auto found = _particlePools.find(type);
    return found == _particlePools.end() ? nullptr : &found->second;
}

Engine::GameObjectPool* ParticleManager::PoolOrWarn(ParticleType type) {
    const auto found = _particlePools.find(type);
    if (found != _particlePools.end()) return &found->second;
    Engine::Log::Warning("No pool found for particle type " + TypeName(type));
    return nullptr;
}

Engine::ParticleSystem& ParticleManager::Rent(Engine::GameObjectPool& pool, const glm::vec3& position,
                                              const glm::quat& rotation) {
    // The pool object stays at the origin, so placing under it is placing in the world.
    Engine::GameObject& object = pool.Get(position, rotation, _poolRoot.Get());
    return *object.GetComponent<Engine::ParticleSystem>(); // the template's root is checked to carry one
}

void ParticleManager::OnSpawnParticle(ParticleType type, glm::vec3 worldPosition, glm::quat rotation) {
    Engine::GameObjectPool* pool = PoolOrWarn(type);
    if (!pool) return;
    Rent(*pool, worldPosition, rotation).Play();
}

void ParticleManager::SpawnParticleStatic(ParticleType type, glm::vec3 position, glm::quat rotation, glm::vec3 scale,
                                          Engine::Color color) {
    Engine::GameObjectPool* pool = PoolOrWarn(type);
    if (!pool) return;
    Engine::ParticleSystem& system = Rent(*pool, position, rotation);
    // Comparing squared lengths needs no root: (0.1, 0, 0) gives 0.01 and is applied, while (0, 0,
    // 0) gives 0 and is skipped.
    if (glm::dot(scale, scale) >= kZeroScaleSquared) system.GetTransform().SetLocalScale(scale);
    // Scale and colour are set before Play so that the first particles already carry them.
    system.SetStartColor({color.r, color.g, color.b, color.a});
    system.Play();
}

void ParticleManager::OnReturnParticle(ParticleType type, Engine::ParticleSystem* instance) {
    Engine::GameObjectPool* pool = PoolOrWarn(type);
    // The pool is looked up first, so an unknown kind is logged even with a null instance; a null
    // instance of a known kind is ignored without a message.
    if (!pool || !instance) return;
    pool->Release(instance->GetGameObject());
}

} // namespace Game::Features::ParticleManager::Src
