#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/TypeBuilder.h"

class SubTrapBehaviour;

namespace Game::Features::TrapSystem::Src {

class TrapDataScriptableObject;

/// One trap on the lane: its level (0-based), the authored event that puts it into each level's
/// configuration, the sub-traps those events switched on, and the damage its volumes deal. The code
/// only picks which level event runs and when; what a level does is authored on the template.
class TrapBehaviour : public Engine::Component {
public:
    /// The asset the trap was built from.
    TrapDataScriptableObject* TrapData() const { return _trapData.Get(); }
    int Level() const { return _level; }
    /// Set by LevelUp and UnlimitedLevelUp, cleared by SetLevel and LevelDown (for effects that
    /// want to know whether the level was just bought).
    bool CanSpawnParticles() const { return _canSpawnParticles; }

    /// Starts over with no sub-traps, remembers the asset, takes `level` and runs its event.
    void Initialize(TrapDataScriptableObject* trapDataScriptableObject, int level);
    /// Advances every active sub-trap by `deltaTime`. Sub-traps an event adds during the walk are
    /// advanced from the next call; ones it removes are not advanced again.
    void Tick(float deltaTime);

    float GetDamage() const { return _damage; }
    void SetDamage(float amount) { _damage = amount; }

    /// No event is authored for the level after the current one.
    bool IsLevelMaxed() const;
    /// Takes `level` and runs its event (as the saved level is applied, with no effect).
    void SetLevel(int level, bool canSpawnParticle);
    /// The next authored level, with the level-up effect; nothing at the top level.
    void LevelUp();
    /// One level more past the authored ones: the configuration stays and every active behaviour's
    /// speed variable grows by the add value (a variable shared by several grows once per behaviour).
    /// The level stops at the largest 32-bit index; the speeds still grow.
    void UnlimitedLevelUp();
    /// One level down, not below 0.
    void LevelDown();

    /// Adds to the active set (once); a sub-trap calls this when it is enabled.
    void AddSubTrap(SubTrapBehaviour* trapBehavior);
    void RemoveSubTrap(SubTrapBehaviour* trapBehavior);
    /// Disables every active sub-trap, then empties the set.
    void ClearSubTraps();
    /// The active sub-traps in the order they were added.
    const std::vector<Engine::Ref<SubTrapBehaviour>>& ActiveSubTraps() const { return _activeSubTraps; }

    /// Level index to the event that configures the trap for that level.
    std::map<std::int32_t, Engine::Serialization::AuthoredEvent<>> LevelUpEventDictionary;

    static void Describe(Engine::Serialization::TypeBuilder<TrapBehaviour>& type);

private:
    /// Runs the current level's event, when one is authored.
    void OnLevelChanged();
    void SpawnLevelUpParticle() const;
    /// The active set as it is now, for walks that events may change.
    std::vector<Engine::Ref<SubTrapBehaviour>> Snapshot() const { return _activeSubTraps; }
    bool IsActive(const Engine::Ref<SubTrapBehaviour>& subTrap) const;

    int _level = 0;
    Engine::Ref<TrapDataScriptableObject> _trapData;
    std::vector<Engine::Ref<SubTrapBehaviour>> _activeSubTraps; // a set kept in insertion order
    std::vector<Engine::Ref<SubTrapBehaviour>> _ticking;        // the set as the running tick found it
    float _damage = 0.0f;
    bool _canSpawnParticles = false;
    float _unlimitedAddValue = 0.05f;
};

} // namespace Game::Features::TrapSystem::Src
