#pragma once
#include "engine/core/Object.h"

#include <vector>

namespace Game::Features::EnemySystem::Src {

class EnemyBehaviour;

/// Enemies standing at the base, each hitting it once per tick until the level ends. Nothing
/// builds one at present: the attack zone hits the base once per arriving enemy instead.
class EnemyAttackManager {
public:
    /// Listens for the level's end (win or loss), after which the next tick lets everyone go.
    void Initialize();
    /// Stops listening.
    void Dispose();

    /// Adds an attacker (once).
    void Add(EnemyBehaviour& enemy);
    /// Removes an attacker.
    void Remove(EnemyBehaviour& enemy);
    /// After a level end: forgets every attacker. Otherwise each live attacker hits the base.
    void Tick();

    /// How many attackers are held.
    std::size_t Count() const { return _enemies.size(); }

private:
    void OnLevelWin();
    void OnLevelLose(bool isLoseFromManualLeaveGame);

    std::vector<Engine::Ref<EnemyBehaviour>> _enemies;
    bool _clearNextTick = false;
};

} // namespace Game::Features::EnemySystem::Src
