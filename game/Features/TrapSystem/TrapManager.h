#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/TrapSystem/TrapBehaviour.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"

namespace Game::LevelSystem {
class Level;
} // namespace Game::LevelSystem

namespace Game::Features::TrapSystem::Src {

/// Builds the current level's traps as children of its object, one per trap asset of the level,
/// each at its saved trap level (locked ones built but hidden), and advances every one of them once
/// a frame from LevelStart until LevelLose or the next LevelLoad.
class TrapManager : public Engine::Component {
public:
    /// Subscribes LevelLoad, SendCurrentLevelData, LevelStart and LevelLose. Called once at start-up,
    /// before the base and energy managers, so its LevelLoad answer runs before the level manager's.
    void Initialize();
    /// Unsubscribes the same four handlers; harmless when not subscribed.
    void Dispose();

    /// The traps built for the current level, in the order of the level's TrapData (a slot whose asset
    /// had no template is an empty handle); null before the first level data and after a LevelLoad
    /// that changed the level index.
    const std::vector<Engine::Ref<Src::TrapBehaviour>>* TrapBehaviour() const {
        return _trapBehaviours ? &*_trapBehaviours : nullptr;
    }
    /// Whether the traps are being advanced (a level is running).
    bool IsInitialized() const { return _isInitialized; }

    /// Drops the previous level's traps when the level index changes; stops the ticking either way.
    void OnLevelLoad(int timelineIndex, int levelIndex);
    /// Builds the level's traps (see the class comment); a null level changes nothing.
    void OnSendCurrentLevelData(Game::LevelSystem::Level* level);
    void OnLevelStart();
    /// Stops the ticking whatever the reason of the loss.
    void OnLevelLose(bool isLoseFromManualLeaveGame);

    static void Describe(Engine::Serialization::TypeBuilder<TrapManager>&) {}

protected:
    void Update() override;
    /// A manager torn down without Dispose still leaves the event hub clean.
    void OnDestroy() override;

private:
    void DestroyTraps();
    void DestroyChildren();

    std::optional<std::vector<Engine::Ref<Src::TrapBehaviour>>> _trapBehaviours;
    std::vector<Engine::Ref<TrapDataScriptableObject>> _trapDataScriptableObjects;
    bool _isInitialized = false;
    int _levelIndex = -1;
    bool _subscribed = false;
};

} // namespace Game::Features::TrapSystem::Src
