#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/Features/EnergySystem/Src/ITutorialSteps.h"
#include "game/Features/TrapSystem/TrapDataScriptableObject.h"

namespace Game::LevelSystem {
class Level;
} // namespace Game::LevelSystem

namespace Game::Features::TrapSystem::Src {
class TrapManager;
} // namespace Game::Features::TrapSystem::Src

namespace Game::Features::EnergySystem {

/// The in-level energy supply: each level load puts it at its saved level; while a level runs it
/// fills a load at that level's energy rate, turns each full load into one unit, and lets the
/// upgrade rules spend units. It tells the
/// energy panel the load and the count through FillEnergy and PropagateEnergyCount.
class EnergyManager : public Engine::Component {
public:
    /// Each frame of a running level: the load toward the next unit, 0 to 1.
    Engine::Event<float> FillEnergy;
    /// The unit count after every change of it.
    Engine::Event<int> PropagateEnergyCount;

    /// Keeps the trap manager and subscribes to the level's events; start-up calls it once.
    void Initialize(TrapSystem::Src::TrapManager& trapManager);
    /// Unsubscribes what Initialize subscribed.
    void Dispose();

    /// Sets the supply's upgrade level, saves the asset's progress and recomputes the rate.
    void SetLevel(int lvl);
    /// Whether the current level is the asset's top one; true before any asset, so nothing upgrades it.
    bool IsLevelMaxed() const;
    /// One level up, unless at the top; saves and recomputes the rate.
    void LevelUp();
    /// One level down (callers refuse at 0; nothing below the smallest 32-bit index); saves and
    /// recomputes the rate.
    void LevelDown();

    /// Spends `price` units when there are that many and tells the new count; false changes nothing.
    bool TryBuy(int price);
    /// Grants units, whether or not a level runs, and tells the new count.
    void AddEnergy(int amount);
    /// The seconds one unit takes at the current rate (infinite at rate 0).
    float GetEnergyPerSecond() const;

    int Level() const { return _level; }
    int EnergyAmount() const { return _energyAmount; }
    float CurrentEnergyLoading() const { return _currentEnergyLoading; }
    /// The current level's energy asset; null before the first level data arrives.
    EnergySystem::EnergyData* EnergyData() const { return _energyData.Get(); }

    /// Code-built scenes set the reference a document would: the first tutorial.
    void SetTutorialManager(Engine::Serialization::InterfaceRef<ITutorialSteps> tutorialManager) {
        _tutorialManager = std::move(tutorialManager);
    }

    static void Describe(Engine::Serialization::TypeBuilder<EnergyManager>& type) {
        type.Field("_tutorialManager", &EnergyManager::_tutorialManager);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSendCurrentLevelData(LevelSystem::Level* level);
    void OnLevelStart();
    void OnLevelWin();
    void OnLevelLose(bool isLoseFromManualLeaveGame);
    void OnUpgradeCardInTutorial();

    /// The rate is RegenSpeed × RegenMultiplier of the stats at the current level.
    void RecomputeRegenSpeed();
    /// The first-run tutorial step, once, when regeneration brings the count to the first trap's
    /// price. The step stops time until the first trap's card is tapped, so it is skipped, with a
    /// warning, while that trap is locked and its card hidden.
    void ShowFirstUpgradePromptIfDue();

    int _energyAmount = 0;
    float _currentEnergyLoading = 0.0f;
    Engine::Serialization::InterfaceRef<ITutorialSteps> _tutorialManager;
    Engine::Ref<EnergySystem::EnergyData> _energyData;
    int _level = 0;
    float _currentRegenSpeed = 0.0f;
    bool _isGameStarted = false;
    bool _isShown = false;
    TrapSystem::Src::TrapManager* _trapManager = nullptr;
    // The current level's first trap; none when it has no traps.
    Engine::Ref<TrapSystem::Src::TrapDataScriptableObject> _firstTrap;
};

} // namespace Game::Features::EnergySystem
