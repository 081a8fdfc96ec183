/*
 * Turns gold-paying kills into coins that rise, slow down and vanish, and passes the gold on to be
 * counted. Spawn answers the kill event: it hands the gold to the CoinManager, then fills one slot
 * of the parallel arrays that hold speed, position and active state. Update moves the active slots
 * through CoinMovementJob, which clears the flag of a slot that has become too slow, and then
 * sends those coins back to the pool. The slot index ties everything together: a coin's instance,
 * transform and flight state sit at the same index.
 */
#include "game/Features/CurrencySystem/CoinObjectManager2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/LookRotation.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/Main/BusSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Game::CurrencySystem {

using Main::BusSystem;

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// Coins appear this far above the kill point.
constexpr float kSpawnHeight = 1.5f;
// The orders the coins draw with start here again at every level start.
constexpr std::uint32_t kFirstOrderOfALevel = 100;

} // namespace

void CoinObjectManager2D::CoinMovementJob::Execute(int index, Engine::Transform& transform) const {
    const auto i = static_cast<std::size_t>(index);
    if (!ActiveStates[i]) return;
    transform.SetRotation(Engine::LookRotation(CameraForward));
    // Exponential decay gives the same speed however the time is cut into frames. From 4.0 with
    // gravity 2.0 it drops below 0.65 after about 0.91 seconds, a rise of roughly 1.7 units.
    Speeds[i] *= std::exp(-Gravity * DeltaTime);
    Positions[i] += glm::vec3(0.0f, Speeds[i] * DeltaTime, 0.0f);
    if (Speeds[i] >= kStopSpeed)
        transform.SetPosition(Positions[i]);
    else
        ActiveStates[i] = false;
}

void CoinObjectManager2D::Awake() {
    BusSystem::EnemyKilledWithGold.Subscribe(this, &CoinObjectManager2D::Spawn);

    _mainCamera = Engine::Camera::Main(GetScene());
    if (!_mainCamera)
        Engine::Log::Warning("CoinObjectManager2D: the scene has no main camera; the coins face along -z");
    // The kill subscription above is already in place, so without a template the gold is still
    // counted; Spawn then finds no coin in its slot and returns.
    if (!_coinPrefab) {
        Engine::Log::Error("CoinObjectManager2D on \"" + Name() + "\": no coin template is set; kills show no coins");
        return;
    }
    _transformAccessArray.reserve(_maxCoinCount);
    for (int i = 0; i < _maxCoinCount; ++i) {
        Coin2D& coin = _coinPrefab.Instantiate(GetScene(), &GetTransform());
        coin.GetGameObject().SetActive(false);
        if (const Engine::Camera* camera = _mainCamera.Get())
            coin.GetTransform().LookAt(camera->GetTransform().Position());
        // Appended in slot order, because Update uses the index in this vector as the index into
        // the slot arrays.
        _transformAccessArray.emplace_back(coin.GetTransform());
        _coinInstances[static_cast<std::size_t>(i)] = coin;
    }
}

void CoinObjectManager2D::OnEnable() {
    BusSystem::LevelStart.Subscribe(this, &CoinObjectManager2D::OnLevelStart);
}

void CoinObjectManager2D::OnDisable() {
    BusSystem::LevelStart.Unsubscribe(this, &CoinObjectManager2D::OnLevelStart);
}

// Kills are answered from Awake until here, even while the component is disabled; level starts are
// heard only between OnEnable and OnDisable.
void CoinObjectManager2D::OnDestroy() {
    BusSystem::EnemyKilledWithGold.Unsubscribe(this, &CoinObjectManager2D::Spawn);
}

void CoinObjectManager2D::OnLevelStart() {
    nextOrderInLayer = kFirstOrderOfALevel;
}

void CoinObjectManager2D::Spawn(glm::vec3 position, int gold) {
    if (_coinManager)
        _coinManager->AddTemporaryCoins(gold);
    else
        Engine::Log::Error("CoinObjectManager2D: no CoinManager is set; " + std::to_string(gold) +
                           " collected coins were not counted");

    // The ring takes the next slot even when its coin is still rising: it restarts there.
    const auto slot = static_cast<std::size_t>(_currentIndexInMovingCoinsArr);
    // Wraps from 31 to 0. Advancing before the null check keeps a slot without a coin from holding
    // up the ring.
    _currentIndexInMovingCoinsArr = (_currentIndexInMovingCoinsArr + 1) % _maxCoinCount;
    Coin2D* coin = _coinInstances[slot].Get();
    if (!coin) return;
    coin->GetGameObject().SetActive(true);
    _movingCoins[slot] = coin;
    _coinSpeeds[slot] = _initialSpeed;
    _activeStates[slot] = true;

    // The coin shows the enemy's gold as it is, without the multiplier.
    coin->SetText(gold, nextOrderInLayer);
    ++nextOrderInLayer;

    const glm::vec3 start = position + kSpawnHeight * kWorldUp;
    coin->GetTransform().SetPosition(start);
    // The job adds to this stored position and not to the transform's, so both must start from the
    // same point.
    _coinPositions[slot] = start;
}

void CoinObjectManager2D::Update() {
    // The spans view the member arrays, so the flags the job clears are the ones the second loop
    // reads.
    const CoinMovementJob job{CameraForward(), GetTime().DeltaTime(), _gravity, _coinSpeeds, _coinPositions, _activeStates};
    for (std::size_t i = 0; i < _transformAccessArray.size(); ++i)
        if (Engine::Transform* transform = _transformAccessArray[i].Get()) job.Execute(static_cast<int>(i), *transform);

    // Runs after the movement, so a coin that stopped this frame is hidden in the same frame.
    // ReturnCoinToPool nulls the slot in _movingCoins, which keeps Disappear from being called
    // again on later frames.
    for (std::size_t i = 0; i < _movingCoins.size(); ++i)
        if (!_activeStates[i])
            if (Coin2D* coin = _movingCoins[i].Get()) ReturnCoinToPool(*coin, static_cast<int>(i));
}

void CoinObjectManager2D::ReturnCoinToPool(Coin2D& coin, int index) {
    const auto slot = static_cast<std::size_t>(index);
    coin.Disappear();
    _coinSpeeds[slot] = 0.0f;
    _activeStates[slot] = false;
    _movingCoins[slot] = nullptr;
}

glm::vec3 CoinObjectManager2D::CameraForward() const {
    if (const Engine::Camera* camera = _mainCamera.Get()) return -camera->GetTransform().Forward();
    return {0.0f, 0.0f, -1.0f};
}

} // namespace Game::CurrencySystem
