#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "game/Features/EnemySystem/MovementData.h"
#include "game/Features/EnemySystem/RotationData.h"

namespace Engine::Serialization {
template <class T>
class TypeBuilder;
}

namespace Game::Features::EnemySystem::Src {
class EnemyBehaviour;
}

namespace Game::DevelopmentSystem {

/// Developer keys that drive a level without menus: L loads level 0 of age 0, S starts it, Space
/// clears the enemies announced so far, K reports a kill at the origin, R returns to the menu,
/// P shows the powerups popup. Keys pressed in one frame all act, in that order.
class SceneHack final : public Engine::Component {
public:
    SceneHack() { _activeEnemies.reserve(16); }

    /// Every enemy announced since the component was made, in order; only Space empties it.
    /// Handles, so an enemy destroyed another way is simply skipped.
    const std::vector<Engine::Ref<Features::EnemySystem::Src::EnemyBehaviour>>& ActiveEnemies() const {
        return _activeEnemies;
    }

    /// The P key's effect, for a scene button.
    void ShowTemporaryUpgradePopup();

    static void Describe(Engine::Serialization::TypeBuilder<SceneHack>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateLevel();
    void StartLevel();
    void DestroyActiveEnemies();
    void CallKillEnemyEvent();
    void CallReturnMenu();
    void OnAddWaveElement(Features::EnemySystem::Src::EnemyBehaviour* enemy, Features::EnemySystem::Src::MovementData,
                          Features::EnemySystem::Src::RotationData, float, Engine::Color32);

    std::vector<Engine::Ref<Features::EnemySystem::Src::EnemyBehaviour>> _activeEnemies;
};

} // namespace Game::DevelopmentSystem
