#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeBuilder.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace Game::CurrencySystem {

class CoinManager;

/// A 3D coin for every enemy that goes: it hops twice onto the ground beside the lane, waits,
/// flies to the on-screen coin counter and adds one gold coin to the balance as it arrives.
/// Coins come from a pool that grows by one whenever every coin is busy.
class CoinObjectManager3D : public Engine::Component {
public:
    /// How far beside the lane's middle the first hop lands, in world units.
    static constexpr float kXDistance = 2.5f;
    /// Seconds into the flight after which a coin draws on the "CoinOnTop" layer.
    static constexpr float kOnTopDelay = 0.2f;

    /// The currency model arriving coins add their gold to; nothing sets it yet.
    CoinManager* GetCoinManager() const { return _coinManager; }
    void SetCoinManager(CoinManager* coinManager) { _coinManager = coinManager; }

    static void Describe(Engine::Serialization::TypeBuilder<CoinObjectManager3D>& type) {
        type.Field("_coinPrefab", &CoinObjectManager3D::_coinPrefab).Required();
        type.Field("_target", &CoinObjectManager3D::_target).Required();
        type.Field("_groundY", &CoinObjectManager3D::_groundY);
        type.Field("_poolSize", &CoinObjectManager3D::_poolSize).Min(0);
        type.Field("_durationToDrop", &CoinObjectManager3D::_durationToDrop);
        type.Field("_durationToWaitBeforeGoingTarget", &CoinObjectManager3D::_durationToWaitBeforeGoingTarget).Min(0);
        type.Field("_reachTargetSpeed", &CoinObjectManager3D::_reachTargetSpeed).Min(0);
    }

protected:
    /// Looks the two layers up, takes the main camera, starts answering departed enemies and
    /// builds the pool.
    void Awake() override;
    void OnDestroy() override;

private:
    /// Starts a coin's hops from the point where an enemy went.
    void Spawn(glm::vec3 position);
    /// The first idle coin, or a new one when every coin is busy.
    Engine::Transform* TakeCoin();
    void ReturnCoin(Engine::Transform& coin);
    /// Sends a coin that has landed and waited to the counter.
    void Fly(Engine::Transform& coin);
    void Arrive(Engine::Transform& coin);

    CoinManager* _coinManager = nullptr;
    Engine::Serialization::TemplateRef<> _coinPrefab;
    /// The coin counter: until the interface has rectangles, an object whose x and y are the
    /// counter's screen point in pixels.
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Camera> _camera;
    float _groundY = 0.0f;
    std::int32_t _poolSize = 10;
    float _durationToDrop = 0.0f; // authored; nothing reads it
    float _durationToWaitBeforeGoingTarget = 0.0f;
    float _reachTargetSpeed = 0.0f;
    std::vector<Engine::Ref<Engine::Transform>> _coinInstances;
    std::int32_t _defaultLayer = 0;
    std::int32_t _coinLayer = 0;
    std::mt19937 _random{1u}; // a fixed seed, so a run repeats
};

} // namespace Game::CurrencySystem
