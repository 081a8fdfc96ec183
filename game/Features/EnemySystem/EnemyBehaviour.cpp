/*
 * Carries one enemy from spawn tint to destruction. Damage either plays a hit reaction or, at zero
 * health, runs the kill sequence and destroys the object, while Despawn destroys it with no kill
 * effects. Both ways out end in OnDestroy, which raises the event that the enemy is gone, leaves
 * the registry and stops tweens. Flash and pulse carry this component as their tween target, so
 * one call ends them. The ground height and the manager reference are static, shared by all
 * enemies.
 */
#include "game/Features/EnemySystem/EnemyBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/Features/EnemySystem/EnemyAnimator.h"
#include "game/Features/EnemySystem/EnemyManager.h"
#include "game/Features/EnemySystem/EnemyMovementManager.h"
#include "game/Features/Main/AudioManager.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/Vibration.h"
#include "game/Features/ParticleManager/ParticleManager.h"
#include "game/GeneralComponents/HealthBar.h"

#include <algorithm>
#include <cmath>

namespace Game::Features::EnemySystem::Src {

using Game::Features::ParticleManager::ParticleType;
using Game::Main::BusSystem;
namespace Tweening = Engine::Tweening;

namespace {

const int kEmission = Engine::Shader::PropertyToID("_EmissionColor");
const int kAdditiveStrength = Engine::Shader::PropertyToID("_AdditiveStrength");
const int kBaseColor = Engine::Shader::PropertyToID("_BaseColor");
const int kColor1 = Engine::Shader::PropertyToID("_Color");
const int kOutlineColor = Engine::Shader::PropertyToID("_OutlineColor");

constexpr float kOutlineValueReduction = 0.4f;
constexpr float kEffectHeight = 0.5f;
constexpr float kEffectScale = 2.0f;
constexpr float kFlashStrength = 5.0f;
constexpr float kFlashUpSeconds = 0.1f;
constexpr float kFlashDownSeconds = 0.2f;
constexpr float kPulseScale = 1.07f;
constexpr float kPulseSeconds = 0.13f;

// glm takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

} // namespace

Engine::Ref<EnemyManager> EnemyBehaviour::_enemyManager;

void EnemyBehaviour::SetParticleYLevel(float y) { yLevel = y; }

void EnemyBehaviour::SetEnemyManager(EnemyManager* enemyManager) { _enemyManager = enemyManager; }

Engine::Rigidbody* EnemyBehaviour::GetRigidbody() const { return _rigidbody.Get(); }
EnemyAnimator* EnemyBehaviour::GetEnemyAnimator() const { return _enemyAnimator.Get(); }
GeneralComponents::HealthBar* EnemyBehaviour::GetHealthBar() const { return _healthBar.Get(); }

// Without the fallback, Health 30 over MaxHealth 0 is infinity, which NormalizedHealth clamps to
// 1, and the bar would look full until death.
void EnemyBehaviour::Awake() {
    // A template that leaves MaxHealth out starts at full health.
    if (HealthData.MaxHealth <= 0.0f) HealthData.MaxHealth = HealthData.Health;
    _restScale = GetTransform().LocalScale();
}

// Collects the materials PlayHitFlash drives. A hit landing before this has run still pulses the
// scale but flashes nothing, since the list is empty.
void EnemyBehaviour::Start() {
    for (Engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true)) {
        Engine::Material* material = renderer->GetMaterial();
        if (!material) continue;
        material->EnableKeyword("_EMISSION");
        _mats.emplace_back(material);
    }
}

void EnemyBehaviour::Initialize(Engine::Color32 color) {
    // Stored before the material check, so the kill particles take the tint even when the
    // character has no renderer or material.
    _color = color;
    // Registration may have moved the enemy under a scaled parent; pulse from the scale it has now.
    _restScale = GetTransform().LocalScale();
    Engine::Renderer* renderer = _characterRenderer.Get();
    Engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) return;
    const Engine::Color tint = Engine::Color::FromColor32(color);
    // The tint is written under both property names, so the character takes it whichever of the
    // two its shader reads.
    material->SetColor(kBaseColor, tint);
    material->SetColor(kColor1, tint);
    material->SetColor(kOutlineColor, AdjustBrightness(tint, kOutlineValueReduction));
}

// Goes through HSV so that only brightness drops and hue and saturation stay. For (1, 0.5, 0) and
// a reduction of 0.4: hue 0.5, saturation 1, value 0.6, chroma 0.6, x 0.3, m 0, giving (0.6, 0.3,
// 0).
Engine::Color EnemyBehaviour::AdjustBrightness(Engine::Color color, float valueReduction) {
    // RGB to HSV.
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float delta = max - min;
    float hue = 0.0f;
    // Greys have no spread between channels. Skipping them avoids dividing by zero, and the hue
    // left at 0 has no effect because their saturation is 0 too.
    if (delta > 0.0f) {
        if (max == color.r)
            hue = std::fmod((color.g - color.b) / delta, 6.0f);
        else if (max == color.g)
            hue = (color.b - color.r) / delta + 2.0f;
        else
            hue = (color.r - color.g) / delta + 4.0f;
        // fmod keeps the sign, so reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5,
        // which becomes 5.5.
        if (hue < 0.0f) hue += 6.0f;
    }
    const float saturation = max > 0.0f ? delta / max : 0.0f;
    // A colour darker than the reduction ends at black: 0.3 - 0.4 is clamped to 0.
    const float value = std::clamp(max - valueReduction, 0.0f, 1.0f);

    // HSV back to RGB; hue in sixths of a turn.
    const float chroma = value * saturation;
    const float x = chroma * (1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = value - chroma;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    // Adding 6 to a tiny negative hue can round to exactly 6; the modulo folds that back to sector
    // 0.
    switch (static_cast<int>(hue) % 6) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1.0f};
}

glm::vec3 EnemyBehaviour::RaisedPosition() const { return GetTransform().Position() + glm::vec3(0, kEffectHeight, 0); }

void EnemyBehaviour::Damage(float value) {
    // Keeps a second hit on a dead enemy from running the kill sequence, and paying its gold,
    // again.
    if (HealthData.Health <= 0.0f) return;
    HealthData.Health -= value;
    if (GeneralComponents::HealthBar* bar = _healthBar.Get()) bar->SetHealthNormalized(HealthData.NormalizedHealth());
    BusSystem::CallEnemyDamaged(GetTransform().Position());
    if (HealthData.Health <= 0.0f) {
        // Runs before the destroy call because the effects read the transform and the tint.
        PlayKillSequence();
        Engine::Destroy(GetGameObject());
    } else {
        PlayHitReaction();
    }
}

void EnemyBehaviour::PlayHitReaction() {
    PlayHitFlash();
    BusSystem::CallSpawnParticle(ParticleType::Hit, RaisedPosition(), kIdentity);
    Game::Main::Vibration::VibrateOnDamage();
}

void EnemyBehaviour::PlayHitFlash() {
    Tweening::TweenManager& tweens = GetScene().System<Tweening::TweenManager>();
    Tweening::Sequence& flash = tweens.CreateSequence();
    // Makes the sequence findable by KillTweens.
    flash.SetTarget(*this);
    for (const Engine::Ref<Engine::Material>& handle : _mats) {
        Engine::Material* material = handle.Get();
        // Emissive materials glow on their own; only the toon look takes the additive flash.
        if (!material || material->HasProperty(kEmission) || !material->HasProperty(kAdditiveStrength)) continue;
        // The handle is captured by value and tested on each call, so a tween that outlasts its
        // material reads 0 and writes nothing.
        const auto get = [handle] { return handle ? handle->GetFloat(kAdditiveStrength) : 0.0f; };
        const auto set = [handle](const float& strength) {
            if (Engine::Material* alive = handle.Get()) alive->SetFloat(kAdditiveStrength, strength);
        };
        auto& up = Tweening::To<float>(tweens, get, set, kFlashStrength, kFlashUpSeconds).SetLink(*material);
        auto& down = Tweening::To<float>(tweens, get, set, 0.0f, kFlashDownSeconds).SetLink(*material);
        // Every material's tweens go in at the same two times, so all flash together: up from 0 to
        // 0.1 s, down from 0.1 to 0.3 s.
        flash.Insert(0.0f, up);
        flash.Insert(kFlashUpSeconds, down);
    }

    // Starts from the rest scale, not the current one, so hits during a running pulse don't add
    // up. Two yoyo loops make one swell and return: scale 2 goes to 2.14 and back in 0.26 s.
    Tweening::Scale(GetTransform(), _restScale * kPulseScale, kPulseSeconds)
        .From(_restScale)
        .SetEase(Tweening::Ease::OutCubic)
        .SetLoops(2, Tweening::LoopType::Yoyo)
        .SetTarget(*this);
}

// Everything particular to a kill, above all the gold event. The plain EnemyKilled event is left
// to OnDestroy, which also covers despawned enemies; raising it here too would report one death
// twice.
void EnemyBehaviour::PlayKillSequence() {
    using ParticleManager::Src::ParticleManager;
    const glm::vec3 raised = RaisedPosition();
    const glm::vec3 scale(kEffectScale);
    const Engine::Color tint = Engine::Color::FromColor32(_color);
    ParticleManager* particles = ParticleManager::Instance();
    if (particles) particles->SpawnParticleStatic(ParticleType::BodyParts, raised, kIdentity, scale, tint);
    BusSystem::CallSpawnParticle(ParticleType::DustCloud, raised, kIdentity);
    BusSystem::CallEnemyKilledWithGold(GetTransform().Position(), Gold);
    if (particles) {
        const glm::vec3 position = GetTransform().Position();
        // Lies on the shared ground height under the enemy, unlike the other effects, which spawn
        // half a unit above its position.
        particles->SpawnParticleStatic(ParticleType::Splash, {position.x, yLevel, position.z}, kIdentity, scale, tint);
    }
    if (Game::Main::AudioManager* audio = Game::Main::AudioManager::Instance()) audio->PlayKill(1.0f);
    Game::Main::Vibration::VibrateOnKill();
    // Leaves the registry at once instead of waiting for OnDestroy. The second Remove made there
    // is harmless, as an unregistered enemy is accepted.
    if (EnemyManager* manager = _enemyManager.Get()) manager->Remove(*this);
    KillTweens();
}

void EnemyBehaviour::Attack() { BusSystem::CallHitBase(DamageAmount); }

// OnDestroy still raises EnemyKilled for this enemy, so listeners to that event hear of it as they
// do of a kill.
void EnemyBehaviour::Despawn() { Engine::Destroy(GetGameObject()); }

void EnemyBehaviour::KillTweens() { GetScene().System<Tweening::TweenManager>().KillByTarget(*this); }

void EnemyBehaviour::OnDestroy() {
    // Shutting the game down takes the enemies with the scene: they neither died nor left the lane,
    // so no wave may count them (quitting during the last wave would win the level).
    if (!GetScene().Unloading()) BusSystem::CallEnemyKilled(GetTransform().Position());
    // Covers enemies that never went through the kill sequence. The manager may already be gone,
    // hence the null test.
    if (EnemyManager* manager = _enemyManager.Get()) manager->Remove(*this);
    KillTweens();
}

// Direction markers steer the enemy: the marker's forward axis becomes its new heading, which the
// movement registry scales by the entry's ZSpeed. Other triggers are ignored, and so are markers
// met before the manager has made its movement registry.
void EnemyBehaviour::OnTriggerEnter(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Direction")) return;
    EnemyManager* manager = _enemyManager.Get();
    EnemyMovementManager* movement = manager ? manager->GetEnemyMovementManager() : nullptr;
    if (movement) movement->UpdateMovementDirection(*this, other.GetTransform().Forward());
}

// The strings are the names templates use, and some differ from the members they bind, so renaming
// one breaks the data written with it.
void EnemyBehaviour::Describe(Engine::Serialization::TypeBuilder<EnemyBehaviour>& type) {
    type.Field("Rigidbody", &EnemyBehaviour::_rigidbody);
    type.Field("_characterRenderer", &EnemyBehaviour::_characterRenderer);
    type.Field("HealthData", &EnemyBehaviour::HealthData).Required();
    type.Field("DamageAmount", &EnemyBehaviour::DamageAmount).Min(0);
    type.Field("Gold", &EnemyBehaviour::Gold).Min(0);
    type.Field("EnemyAnimator", &EnemyBehaviour::_enemyAnimator);
    type.Field("healthBar", &EnemyBehaviour::_healthBar);
    type.Method("Damage", &EnemyBehaviour::Damage);
    type.Method("Attack", &EnemyBehaviour::Attack);
    type.Method("Despawn", &EnemyBehaviour::Despawn);
}

} // namespace Game::Features::EnemySystem::Src
