/*
 * Keeps a trap's level and the list of its active sub-traps, and passes frame time on to them. A
 * level change stores the new level and then runs the event authored for it, which may call back
 * into this object to add, remove or clear sub-traps. Since such calls can also arrive while the
 * list is being walked, the walks go over a copy.
 */
#include "game/Features/TrapSystem/TrapBehaviour.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/LevelIndex.h"
#include "game/Features/ParticleManager/ParticleType.h"
#include "game/Features/TrapSystem/SubTrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"
#include "game/FloatVariableReference.h"

namespace Game::Features::TrapSystem::Src {

namespace {
// The level-up puff rises from a little above the trap's origin.
constexpr glm::vec3 kParticleOffset{0.0f, 0.5f, 0.0f};
} // namespace

void TrapBehaviour::Initialize(TrapDataScriptableObject* trapDataScriptableObject, int level) {
    // Emptied before the level event runs, because that event fills the set again; clearing
    // afterwards would drop the sub-traps it had just enabled.
    _activeSubTraps.clear();
    _trapData = trapDataScriptableObject;
    _level = level;
    OnLevelChanged();
}

void TrapBehaviour::Tick(float deltaTime) {
    // A copy, since a sub-trap's tick may change the set; kept, so a tick allocates nothing.
    _ticking.assign(_activeSubTraps.begin(), _activeSubTraps.end());
    // Each entry is looked up again in the live set, so a sub-trap removed by an earlier one in
    // this same walk is skipped, and a destroyed one answers null.
    for (const auto& subTrap : _ticking)
        if (IsActive(subTrap))
            if (SubTrapBehaviour* alive = subTrap.Get()) alive->Tick(deltaTime);
}

bool TrapBehaviour::IsLevelMaxed() const {
    // Only the very next level counts: with events for 0, 1 and 3, a trap at level 1 is already
    // maxed, because 2 is absent.
    const auto above = Main::LevelAbove(_level);
    return !above || !LevelUpEventDictionary.contains(*above);
}

void TrapBehaviour::SetLevel(int level, bool /*canSpawnParticle*/) {
    _level = level;
    _canSpawnParticles = false;
    OnLevelChanged();
}

void TrapBehaviour::LevelUp() {
    if (IsLevelMaxed()) return;
    SpawnLevelUpParticle();
    // Set before the level event runs, so whatever that event triggers already reads the new
    // value.
    _canSpawnParticles = true;
    ++_level;
    OnLevelChanged();
}

void TrapBehaviour::UnlimitedLevelUp() {
    _level = Main::LevelAbove(_level).value_or(_level);
    SpawnLevelUpParticle();
    _canSpawnParticles = true;
    for (const auto& subTrap : Snapshot()) {
        SubTrapBehaviour* alive = subTrap.Get();
        if (!alive || !IsActive(subTrap)) continue;
        for (const auto& behavior : alive->TrapBehaviors()) {
            const ITrapBehavior* found = behavior.Get();
            // A behaviour with no speed variable (a push, or an unassigned reference) has nothing to raise.
            if (FloatVariableReference* variable = found ? found->GetSpeedVariable() : nullptr)
                variable->AddValue(_unlimitedAddValue);
        }
    }
}

void TrapBehaviour::LevelDown() {
    if (_level <= 0) return;
    _canSpawnParticles = false;
    --_level;
    OnLevelChanged();
}

void TrapBehaviour::AddSubTrap(SubTrapBehaviour* trapBehavior) {
    if (!trapBehavior) return;
    const Engine::Ref<SubTrapBehaviour> added(trapBehavior);
    // A second entry for the same sub-trap would advance it twice per frame.
    if (!IsActive(added)) _activeSubTraps.push_back(added);
}

void TrapBehaviour::RemoveSubTrap(SubTrapBehaviour* trapBehavior) {
    if (!trapBehavior) return;
    std::erase(_activeSubTraps, Engine::Ref<SubTrapBehaviour>(trapBehavior));
}

void TrapBehaviour::ClearSubTraps() {
    for (const auto& subTrap : Snapshot())
        if (SubTrapBehaviour* alive = subTrap.Get()) alive->Disable();
    // Disable leaves the membership alone, so without this the hidden sub-traps would go on being
    // ticked.
    _activeSubTraps.clear();
}

void TrapBehaviour::OnLevelChanged() {
    // A level with no event is normal after UnlimitedLevelUp: with events up to 3, going down from
    // 5 to 4 runs nothing and the sub-traps stay as they are. Using find also avoids inserting an
    // empty entry, which IsLevelMaxed would take for an authored level.
    if (const auto found = LevelUpEventDictionary.find(_level); found != LevelUpEventDictionary.end())
        found->second.Invoke();
}

void TrapBehaviour::SpawnLevelUpParticle() const {
    Main::BusSystem::CallSpawnParticle(ParticleManager::ParticleType::SubTrapDisappear,
                                       GetTransform().Position() + kParticleOffset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

bool TrapBehaviour::IsActive(const Engine::Ref<SubTrapBehaviour>& subTrap) const {
    return std::find(_activeSubTraps.begin(), _activeSubTraps.end(), subTrap) != _activeSubTraps.end();
}

void TrapBehaviour::Describe(Engine::Serialization::TypeBuilder<TrapBehaviour>& type) {
    type.Field("LevelUpEventDictionary", &TrapBehaviour::LevelUpEventDictionary);
    type.Field("damage", &TrapBehaviour::_damage).Min(0);
    type.Field("unlimitedAddValue", &TrapBehaviour::_unlimitedAddValue).Min(0);
    type.Method("SetDamage", &TrapBehaviour::SetDamage);
    type.Method("LevelUp", &TrapBehaviour::LevelUp);
    type.Method("UnlimitedLevelUp", &TrapBehaviour::UnlimitedLevelUp);
    type.Method("LevelDown", &TrapBehaviour::LevelDown);
    type.Method("AddSubTrap", &TrapBehaviour::AddSubTrap);
    type.Method("RemoveSubTrap", &TrapBehaviour::RemoveSubTrap);
    type.Method("ClearSubTraps", &TrapBehaviour::ClearSubTraps);
}

} // namespace Game::Features::TrapSystem::Src
