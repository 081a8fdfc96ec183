/*
 * Runs the base through a level. The level's announcement brings its data, which sets the level
 * index, builds the model, fills the health and lets healing begin. From then on each hit that
 * lands lowers the health and is reported on the bus, and a per-frame task raises it again until
 * it is full. The maximum is not stored but looked up in the current level's stats, so a change of
 * level changes it at once. Initialize and Dispose pair the level events, while hits are heard
 * only between OnEnable and OnDisable.
 */
#include "game/Features/BaseSystem/BaseManager.h"

#include <algorithm>
#include <limits>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/serialization/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Features/Environment/GameEnvironment.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/LevelIndex.h"
#include "game/GeneralComponents/BaseHealthBar.h"
#include "game/GeneralComponents/HealthText.h"

namespace Game::Features::BaseSystem::Src {

using Main::BusSystem;

namespace {

// Health given by the god-mode cheat: 2 to the 31st.
constexpr float kGodModeHealth = 2147483648.0f;
// The shake on every hit.
constexpr float kShakeDuration = 0.08f;
constexpr float kShakeStrength = 0.05f;
// The health bar floats this far above its anchor.
constexpr float kHealthBarLift = 0.1f;

} // namespace

void BaseManager::Initialize() {
    BusSystem::LevelLoad.Subscribe(this, &BaseManager::OnLevelLoad);
    BusSystem::LevelWin.Subscribe(this, &BaseManager::OnLevelWin);
    BusSystem::SendCurrentLevelData.Subscribe(this, &BaseManager::OnSendCurrentLevelData);
}

void BaseManager::Dispose() {
    BusSystem::LevelLoad.Unsubscribe(this, &BaseManager::OnLevelLoad);
    BusSystem::LevelWin.Unsubscribe(this, &BaseManager::OnLevelWin);
    BusSystem::SendCurrentLevelData.Unsubscribe(this, &BaseManager::OnSendCurrentLevelData);
}

void BaseManager::OnEnable() { BusSystem::HitBase.Subscribe(this, &BaseManager::Damage); }

void BaseManager::OnDisable() { BusSystem::HitBase.Unsubscribe(this, &BaseManager::Damage); }

// The heal routine uses this object's members on every frame, so it must be cancelled before they
// go.
void BaseManager::OnDestroy() { StopHealing(); }

void BaseManager::OnLevelLoad(int /*timelineIndex*/, int /*levelIndex*/) {
    if (Engine::Transform* current = _currentBase.Get()) GetScene().Destroy(current->GetGameObject());
    _currentBase = nullptr;
    // Keeps a new heal routine from starting until the next level's data has arrived.
    _isInitialized = false;
}

void BaseManager::OnLevelWin() { SetLevel(0); }

void BaseManager::OnSendCurrentLevelData(Game::LevelSystem::Level* levelAsset) {
    if (!levelAsset || !levelAsset->BaseData) {
        Engine::Log::Error("The level " + (levelAsset ? "\"" + levelAsset->AssetPath() + "\" " : std::string()) +
                           "names no BaseData; the base keeps its previous data.");
        return;
    }
    // The order matters: LoadData sets the index that is read next, and the level must be in place
    // before MaxHealth is asked for, since the maximum is looked up by level.
    baseData = levelAsset->BaseData;
    baseData->LoadData();
    level = baseData->PersistentIndexInProperties;
    ReportMissingStats();
    if (::HeroData* hero = levelAsset->HeroData.Get()) hero->LoadData();

    Engine::Transform* modelBar = ShowBase(*baseData);
    PlaceHealthBar(*levelAsset, modelBar ? modelBar : healthTransform.Get());
    // The rest position to which HitAnimation returns the base after a shake.
    defaultPosition = GetTransform().Position();
    health = MaxHealth();
    _isInitialized = true;
    BusSystem::CallBaseHealthChanged(health, MaxHealth());
}

Engine::Transform* BaseManager::ShowBase(const Game::Features::BaseSystem::Src::BaseData& data) {
    // A second announcement without a level load in between replaces the model rather than stacking it.
    if (Engine::Transform* current = _currentBase.Get()) GetScene().Destroy(current->GetGameObject());
    // Cleared before the template check, so that data without a Prefab leaves CurrentBase null.
    _currentBase = nullptr;
    if (!data.Prefab) return nullptr;
    // The model becomes a child of this object, so the shake, which moves this transform, carries
    // it along.
    Engine::GameObject& model = data.Prefab.Instantiate(GetScene(), &GetTransform());
    _currentBase = model.GetTransform();
    auto* bar = model.GetComponentInChildren<GeneralComponents::BaseHealthBar>(true);
    return bar ? &bar->GetTransform() : nullptr;
}

void BaseManager::PlaceHealthBar(const Game::LevelSystem::Level& levelAsset, Engine::Transform* holder) {
    if (!holder || !levelAsset.Environment) return;
    // The anchor is read from the scenery's template, so no instance of the scenery has to stand
    // in the scene yet.
    const auto* environment = levelAsset.Environment.Prototype().GetComponent<Environment::GameEnvironment>();
    const Engine::Transform* anchor = environment ? environment->HealthbarParent.Get() : nullptr;
    if (!anchor) {
        Engine::Log::Warning("The scenery of level \"" + levelAsset.AssetPath() +
                             "\" has no GameEnvironment with a HealthbarParent; the base's health bar stays where it is.");
        return;
    }
    holder->SetPositionAndRotation(anchor->Position() + glm::vec3(0.0f, kHealthBarLift, 0.0f), anchor->Rotation());
}

// An index without stats is logged but still taken; MaxHealth is then 0, and so is the health.
void BaseManager::SetLevel(std::int32_t lvl) {
    level = lvl;
    ReportMissingStats();
    ApplyLevelAtFullHealth();
}

// No base data counts as the top level, which makes LevelUp do nothing without it.
bool BaseManager::IsLevelMaxed() const { return !baseData || baseData->IsLevelMaxed(level); }

void BaseManager::LevelUp() {
    if (IsLevelMaxed()) return;
    // The check above already proves that the next level has an entry, so none can be missing
    // here. With entries 0, 1 and 2, level 1 goes up to 2, and a call at 2 changes nothing.
    ++level;
    ApplyLevelAtFullHealth();
}

void BaseManager::LevelDown() {
    const auto below = Main::LevelBelow(level);
    if (!below) return;
    level = *below;
    ReportMissingStats();
    if (baseData) baseData->SaveData();
    // Health above the lower maximum would leave the bar past full and the base out of reach of healing.
    health = std::min(health, MaxHealth());
    BusSystem::CallBaseHealthChanged(health, MaxHealth());
    if (CanHeal()) StartHealing();
}

// The shared end of SetLevel and LevelUp; both set the level first, because the new maximum
// depends on it.
void BaseManager::ApplyLevelAtFullHealth() {
    if (baseData) baseData->SaveData();
    health = MaxHealth();
    OnHealthChangedStr.Invoke(GeneralComponents::HealthText(health));
    BusSystem::CallBaseHealthChanged(health, MaxHealth());
}

// At this size neighbouring floats lie 128 or more apart, so a hit of less than 64 is lost in
// rounding. Heal and the level changes bring the health back to the maximum or below, which ends
// the cheat.
void BaseManager::GodMode() { health = kGodModeHealth; }

void BaseManager::Heal(float healValue) { health = std::min(health + healValue, MaxHealth()); }

void BaseManager::Damage(float damage) {
    // The threshold is the smallest positive float, so this tests for zero. A base with no health
    // left, or whose level gives none, ignores further hits, and the loss is not announced again
    // for them.
    if (NormalizedHealth() < std::numeric_limits<float>::denorm_min()) return;
    health = std::max(health - damage, 0.0f);
    OnHealthChangedStr.Invoke(GeneralComponents::HealthText(health));
    HitAnimation();
    BusSystem::CallBaseDamaged(GetTransform().Position());
    BusSystem::CallBaseHealthChangedNormalized(NormalizedHealth());
    BusSystem::CallBaseHealthChanged(health, MaxHealth());
    // The reports above go out first, so listeners hear of the empty health before the loss. A hit
    // of 50 on 30 health is reported as 0 and then ends here.
    if (health <= 0.0f)
        DestroyBase();
    else if (CanHeal())
        StartHealing();
}

void BaseManager::HitAnimation() {
    auto& tweens = GetScene().System<Engine::Tweening::TweenManager>();
    // Ending the previous shake runs its OnKill, which puts the base back at rest. Without this,
    // quick hits would start each shake from a displaced position.
    tweens.KillByTarget(*this);
    Engine::Tweening::ShakeOptions options;
    options.strength = glm::vec3(kShakeStrength);
    options.vibrato = 1;
    options.randomness = 90.0f;
    options.snapping = false;
    options.fadeOut = true;
    options.randomnessMode = Engine::Tweening::ShakeRandomness::Harmonic;
    // Killing runs OnKill after a completion too, so the base comes back to rest either way.
    Engine::Tweening::ShakePosition(GetTransform(), kShakeDuration, options).SetTarget(*this).OnKill([this] {
        GetTransform().SetPosition(defaultPosition);
    });
}

void BaseManager::DestroyBase() {
    BusSystem::CallLevelLose(false);
    BusSystem::CallBaseKilled();
    // A routine still running would otherwise lift the health off zero on a later frame.
    StopHealing();
}

bool BaseManager::CanHeal() const {
    // The isHealing test keeps a second routine from doubling the rate, and the amount test keeps
    // out a routine that could never reach the maximum.
    return health < MaxHealth() && !isHealing && CurrentLevelStats().HealOverTimeAmount > 0.0f;
}

// The task is not kept; the token is the handle by which StopHealing ends it.
void BaseManager::StartHealing() { HealOverTimeRoutine(_healing.Token()); }

Engine::Task BaseManager::HealOverTimeRoutine(Engine::CancellationToken token) {
    // Leaves isHealing false, so a later hit can try again.
    if (!_isInitialized) co_return;
    isHealing = true;
    while (health < MaxHealth()) {
        // The rate and the maximum are looked up afresh each frame, so a level change counts at
        // once. At 5 health per second, a frame of 0.02 seconds adds 0.1.
        health = std::min(health + GetTime().DeltaTime() * CurrentLevelStats().HealOverTimeAmount, MaxHealth());
        co_await GetTasks().NextFrame(token);
    }
    isHealing = false;
}

void BaseManager::StopHealing() {
    _healing.Cancel();
    // A new source gives the next routine a token that is not already cancelled. The flag is
    // cleared here too, without relying on the stopped routine to reach its last line.
    _healing = Engine::CancellationSource();
    isHealing = false;
}

const BaseStats& BaseManager::CurrentLevelStats() const {
    // Empty stats stand in for missing data or a missing level, so callers read a maximum and a
    // heal rate of 0 and need no null check.
    static const BaseStats kNone{};
    if (!baseData) return kNone;
    const auto found = baseData->BaseStatsMap.find(level);
    return found == baseData->BaseStatsMap.end() ? kNone : found->second;
}

float BaseManager::NormalizedHealth() const {
    const float max = MaxHealth();
    // 30 of 120 gives 0.25; a maximum of 0 gives 0 instead of a division by zero, and god-mode
    // health is held at 1.
    return max > 0.0f ? std::clamp(health / max, 0.0f, 1.0f) : 0.0f;
}

void BaseManager::ReportMissingStats() const {
    if (baseData && !baseData->BaseStatsMap.contains(level))
        Engine::Log::Error("The base \"" + baseData->AssetPath() + "\" has no BaseStatsMap entry for level " +
                           std::to_string(level) + "; the base has no health at that level.");
}

// Only the authored fields are listed; health, level and model are run-time state that the level's
// data fills in.
void BaseManager::Describe(Engine::Serialization::TypeBuilder<BaseManager>& type) {
    type.Field("healthTransform", &BaseManager::healthTransform);
    type.Field("OnHealthChangedStr", &BaseManager::OnHealthChangedStr);
    type.Method("SetLevel", &BaseManager::SetLevel);
    type.Method("LevelUp", &BaseManager::LevelUp);
    type.Method("LevelDown", &BaseManager::LevelDown);
    type.Method("GodMode", &BaseManager::GodMode);
    type.Method("Heal", &BaseManager::Heal);
}

} // namespace Game::Features::BaseSystem::Src
