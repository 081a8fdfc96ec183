/*
 * Sends a pooled 3D coin from the point where an enemy went to the on-screen counter and adds one
 * gold coin there. Spawn takes a coin, lets CoinPathJob work out two hops and plays them as one
 * tween sequence; its last callback starts the wait, after which Fly moves the coin to the counter
 * and Arrive returns it and pays. A coin's active flag is the pool's only record of whether it is
 * busy, so it has to stay active from TakeCoin until ReturnCoin. The tweens are linked to this
 * component because their callbacks hold a pointer to it.
 */
#include "game/Features/CurrencySystem/CoinObjectManager3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/CurrencySystem/CoinPathJob.h"
#include "game/Features/Main/BusSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace Game::CurrencySystem {

using Main::BusSystem;
namespace Tweening = Engine::Tweening;

namespace {

// With a wait of zero, a coin is due to leave for the counter 0.75 seconds after its spawn.
constexpr float kFirstHopDuration = 0.5f;
constexpr float kSecondHopDuration = 0.25f;

/// Puts an object and everything under it on `layer`, so a coin drawn by its children moves too.
void SetLayerOfTree(Engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (Engine::Transform* child : object.GetTransform().Children()) SetLayerOfTree(child->GetGameObject(), layer);
}

/// Runs `callback` after `seconds` of unscaled time, unless `coin` or `owner` goes first.
void DelayedCall(Tweening::TweenManager& tweens, float seconds, Tweening::TweenCallback callback,
                 const Engine::Transform& coin, const Engine::Component& owner) {
    // Unscaled time is requested here but not for the hops in Spawn, so these delays do not follow
    // the game's time scale.
    tweens.CreateSequence()
        .AppendInterval(seconds)
        .AppendCallback(std::move(callback))
        .SetUnscaledTime()
        .SetTarget(coin)
        .SetLink(owner);
}

/// The counter's screen point (its x and y) carried to the coin's depth in front of the camera.
glm::vec3 FlightEnd(const Engine::Camera& camera, const Engine::Transform& target, const Engine::Transform& coin) {
    const glm::vec3 screen = target.Position();
    // The target's own z is ignored. A counter at (900, 1800) and a coin 12 units deep give the
    // screen point (900, 1800, 12), so the coin flies across the view without changing its depth.
    // Fly computes this once, at the start, so later camera movement does not shift the end point.
    const float depth = camera.WorldToScreenPoint(coin.Position()).z;
    return camera.ScreenToWorldPoint(glm::vec3(screen.x, screen.y, depth));
}

std::vector<glm::vec3> Points(const std::array<glm::vec3, 3>& path) { return {path.begin(), path.end()}; }

} // namespace

void CoinObjectManager3D::Awake() {
    _defaultLayer = Engine::Layers::NameToLayer("Default");
    _coinLayer = Engine::Layers::NameToLayer("CoinOnTop");
    if (_coinLayer < 0)
        Engine::Log::Error("CoinObjectManager3D: no render layer is named \"CoinOnTop\"; flying coins stay on \"Default\"");
    _camera = Engine::Camera::Main(GetScene());
    // Only logged, not fatal: Fly checks both again and goes straight to Arrive when either is
    // gone.
    if (!_camera || !_target)
        Engine::Log::Error("CoinObjectManager3D on \"" + Name() +
                           "\": it needs a main camera and a target; coins add their gold where they land");
    BusSystem::EnemyKilled.Subscribe(this, &CoinObjectManager3D::Spawn);

    if (!_coinPrefab) {
        Engine::Log::Error("CoinObjectManager3D on \"" + Name() + "\": no coin template is set; departed enemies show no coins");
        return;
    }
    _coinInstances.reserve(static_cast<std::size_t>(_poolSize));
    // A pool size of 0 is allowed; TakeCoin then makes the first coin when it is needed.
    for (std::int32_t i = 0; i < _poolSize; ++i) {
        Engine::GameObject& coin = _coinPrefab.Instantiate(GetScene(), &GetTransform());
        coin.SetActive(false);
        SetLayerOfTree(coin, _defaultLayer);
        _coinInstances.emplace_back(coin.GetTransform());
    }
}

void CoinObjectManager3D::OnDestroy() {
    BusSystem::EnemyKilled.Unsubscribe(this, &CoinObjectManager3D::Spawn);
}

// Takes the first inactive coin in list order and activates it at once, which reserves it against
// the next call. Entries whose object is gone are skipped. Returns null only when no coin is idle
// and there is no template to make one from.
Engine::Transform* CoinObjectManager3D::TakeCoin() {
    for (const auto& instance : _coinInstances) {
        Engine::Transform* coin = instance.Get();
        if (!coin || coin->GetGameObject().ActiveSelf()) continue;
        coin->GetGameObject().SetActive(true);
        // A reused coin can still be on the "CoinOnTop" layer from its last flight.
        SetLayerOfTree(coin->GetGameObject(), _defaultLayer);
        return coin;
    }
    if (!_coinPrefab) return nullptr;
    // Every coin is busy: the pool grows by one, for good.
    Engine::GameObject& made = _coinPrefab.Instantiate(GetScene(), &GetTransform());
    SetLayerOfTree(made, _defaultLayer);
    // Growing the vector may move its Refs, but running callbacks hold the address of the
    // transform itself, so they stay valid.
    _coinInstances.emplace_back(made.GetTransform());
    return &made.GetTransform();
}

void CoinObjectManager3D::ReturnCoin(Engine::Transform& coin) {
    coin.GetGameObject().SetActive(false);
}

void CoinObjectManager3D::Spawn(glm::vec3 position) {
    Engine::Transform* coin = TakeCoin();
    if (!coin) return;
    // The identity rotation clears the turn a reused coin kept from its last flight.
    coin->SetPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    const std::int32_t randomDir = std::uniform_int_distribution<std::int32_t>(0, 1)(_random);
    // Shifts the first landing by up to one unit in z; the second hop adds a third of the same
    // shift.
    const float randomizedZ = std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
    CoinPathJob job;
    job.Position = position;
    job.GroundY = _groundY;
    job.XDistance = kXDistance;
    job.RandomizedZ = randomizedZ;
    job.RandomDir = randomDir;
    // For a kill at (1, 0, 10) with direction 1 and a z shift of 0.3, the first hop goes over
    // (1.75, 1.5, 10.3) to x 2.5, and the second over (2.92, 0.5, 10.4) to x 3.33, both landing at
    // _groundY.
    job.Execute();

    // One full turn per hop, with its sign following the hop's direction. The second hop is half
    // as long, so the coin spins twice as fast in it.
    const glm::vec3 spin(0.0f, 0.0f, randomDir == 0 ? 360.0f : -360.0f);
    auto& tweens = GetScene().System<Tweening::TweenManager>();
    auto& firstHop = Tweening::Path(*coin, Points(job.Path1), kFirstHopDuration).SetEase(Tweening::Ease::Linear);
    auto& firstSpin = Tweening::RotateBy(*coin, spin, kFirstHopDuration).SetEase(Tweening::Ease::Linear);
    auto& secondHop = Tweening::Path(*coin, Points(job.Path2), kSecondHopDuration).SetEase(Tweening::Ease::Linear);
    auto& secondSpin = Tweening::RotateBy(*coin, spin, kSecondHopDuration).SetEase(Tweening::Ease::Linear);
    // Join runs a spin alongside the hop appended just before it, so the order of these calls
    // decides which spin goes with which hop.
    tweens.CreateSequence()
        .SetTarget(*coin)
        .SetLink(*this)
        .Append(firstHop)
        .Join(firstSpin)
        .Append(secondHop)
        .Join(secondSpin)
        .AppendCallback([this, coin] {
            DelayedCall(GetScene().System<Tweening::TweenManager>(), _durationToWaitBeforeGoingTarget,
                        [this, coin] { Fly(*coin); }, *coin, *this);
        });
}

void CoinObjectManager3D::Fly(Engine::Transform& coin) {
    const Engine::Camera* camera = _camera.Get();
    const Engine::Transform* target = _target.Get();
    if (!camera || !target) {
        Arrive(coin);
        return;
    }
    // _reachTargetSpeed is a speed, not a duration, so a coin further from the counter flies
    // longer. The update callback keeps a Ref to the camera instead of a raw pointer, since the
    // camera may go during the flight.
    Tweening::Move(coin, FlightEnd(*camera, *target, coin), _reachTargetSpeed)
        .SetSpeedBased()
        .SetEase(Tweening::Ease::InOutSine)
        .SetLink(*this)
        .OnUpdate([&coin, cameraRef = _camera] {
            // Up along the camera's forward: the coin's face turns to the lens as it flies.
            if (const Engine::Camera* view = cameraRef.Get())
                coin.SetRotation(glm::quat(glm::normalize(coin.Up()), glm::normalize(view->GetTransform().Forward())) *
                                 coin.Rotation());
        })
        .OnComplete([this, &coin] { Arrive(coin); });
    DelayedCall(GetScene().System<Tweening::TweenManager>(), kOnTopDelay,
                [this, &coin] {
                    // The layer is negative when the lookup in Awake failed; the coin then keeps
                    // its layer. TakeCoin undoes this change on the next use.
                    if (_coinLayer >= 0) SetLayerOfTree(coin.GetGameObject(), _coinLayer);
                },
                coin, *this);
}

// The coin goes back to the pool first, so it becomes free again even when there is no manager to
// pay. The reference stays valid, as returning only deactivates the object.
void CoinObjectManager3D::Arrive(Engine::Transform& coin) {
    ReturnCoin(coin);
    if (_coinManager)
        _coinManager->AddGoldCoins(1);
    else
        Engine::Log::Warning("CoinObjectManager3D: a coin arrived but no CoinManager is set; its gold coin was not added");
}

} // namespace Game::CurrencySystem
