/*
 * Fills a load while a level runs and turns each full load into one unit to spend. The level data
 * event comes first: it loads the energy asset, takes its saved level and computes the rate from
 * that level's stats. Level start then zeroes the count and the load and sets the flag that lets
 * Update fill; a win or a loss clears it. Listeners learn of the count and the load through the
 * two events, and a regenerated unit can also open the tutorial's upgrade step.
 */
#include "game/Features/EnergySystem/Src/EnergyManager.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Features/LevelSystem/Level.h"
#include "game/Features/Main/BusSystem.h"
#include "game/Features/Main/LevelIndex.h"

namespace Game::Features::EnergySystem {

using Game::Main::BusSystem;

namespace {
// The first tutorial's in-level upgrade step, shown with game time stopped.
constexpr int kFirstUpgradeStep = 0;
} // namespace

void EnergyManager::Initialize(TrapSystem::Src::TrapManager& trapManager) {
    _trapManager = &trapManager;
    BusSystem::SendCurrentLevelData.Subscribe(this, &EnergyManager::OnSendCurrentLevelData);
    BusSystem::LevelStart.Subscribe(this, &EnergyManager::OnLevelStart);
    BusSystem::LevelWin.Subscribe(this, &EnergyManager::OnLevelWin);
    BusSystem::LevelLose.Subscribe(this, &EnergyManager::OnLevelLose);
    BusSystem::UpgradeCardInTutorial.Subscribe(this, &EnergyManager::OnUpgradeCardInTutorial);
}

// Mirrors Initialize line for line; a subscription added there needs its counterpart here.
void EnergyManager::Dispose() {
    BusSystem::SendCurrentLevelData.Unsubscribe(this, &EnergyManager::OnSendCurrentLevelData);
    BusSystem::LevelStart.Unsubscribe(this, &EnergyManager::OnLevelStart);
    BusSystem::LevelWin.Unsubscribe(this, &EnergyManager::OnLevelWin);
    BusSystem::LevelLose.Unsubscribe(this, &EnergyManager::OnLevelLose);
    BusSystem::UpgradeCardInTutorial.Unsubscribe(this, &EnergyManager::OnUpgradeCardInTutorial);
}

void EnergyManager::OnDestroy() {
    // Shut-down disposes first; this only keeps a supply destroyed some other way off the hub.
    Dispose();
}

void EnergyManager::SetLevel(int lvl) {
    _level = lvl;
    if (_energyData) _energyData->SaveData();
    RecomputeRegenSpeed();
}

bool EnergyManager::IsLevelMaxed() const { return !_energyData || _energyData->IsLevelMaxed(_level); }

void EnergyManager::LevelUp() {
    if (IsLevelMaxed()) return;
    SetLevel(_level + 1);
}

void EnergyManager::LevelDown() {
    if (const auto below = Main::LevelBelow(_level)) SetLevel(*below);
}

bool EnergyManager::TryBuy(int price) {
    // A price equal to the count can be paid: 5 units buy at 5 and leave 0.
    if (_energyAmount < price) return false;
    _energyAmount -= price;
    PropagateEnergyCount.Raise(_energyAmount);
    return true;
}

void EnergyManager::AddEnergy(int amount) {
    _energyAmount += amount;
    PropagateEnergyCount.Raise(_energyAmount);
}

// The result is the inverse of the rate: 0.5 units per second gives 2 seconds per unit.
float EnergyManager::GetEnergyPerSecond() const {
    if (_currentRegenSpeed == 0.0f) return std::numeric_limits<float>::infinity();
    return 1.0f / _currentRegenSpeed;
}

void EnergyManager::Update() {
    if (!_isGameStarted) return;
    // At a rate of 0.5, a frame of 0.02 s adds 0.01, so a unit takes about two seconds.
    _currentEnergyLoading += GetTime().DeltaTime() * _currentRegenSpeed;
    if (_currentEnergyLoading >= 1.0f) {
        ++_energyAmount;
        PropagateEnergyCount.Raise(_energyAmount);
        // The excess is dropped: at most one unit a frame, so a long frame loses the rest.
        _currentEnergyLoading = 0.0f;
        ShowFirstUpgradePromptIfDue();
    }
    // Raised after the reset, so the frame that completes a unit reports 0 rather than 1.
    FillEnergy.Raise(_currentEnergyLoading);
}

void EnergyManager::OnSendCurrentLevelData(LevelSystem::Level* level) {
    _energyData = level ? level->EnergyData : Engine::Ref<EnergySystem::EnergyData>{};
    if (_energyData) {
        _energyData->LoadData();
        // The saved level is in force from the load: the menus show its rate and the level fills at it.
        _level = _energyData->PersistentIndexInProperties;
        RecomputeRegenSpeed();
    }
    // The list is tested for emptiness because front() needs an element; the null reference then
    // keeps the upgrade prompt from showing.
    _firstTrap = level && !level->TrapData.empty() ? level->TrapData.front() : Engine::Ref<TrapSystem::Src::TrapDataScriptableObject>{};
}

void EnergyManager::OnLevelStart() {
    RecomputeRegenSpeed();
    _isGameStarted = true;
    _energyAmount = 0;
    _currentEnergyLoading = 0.0f;
    // Tells listeners to drop the count left from the level before.
    PropagateEnergyCount.Raise(0);
}

void EnergyManager::OnLevelWin() {
    SetLevel(0);
    _isGameStarted = false;
}

// Only the filling stops: the count and the load keep their last values until the next level
// start, and the upgrade level is kept, unlike after a win.
void EnergyManager::OnLevelLose(bool /*isLoseFromManualLeaveGame*/) { _isGameStarted = false; }

void EnergyManager::OnUpgradeCardInTutorial() {
    if (_tutorialManager) _tutorialManager->ContinuePlaying();
}

void EnergyManager::RecomputeRegenSpeed() {
    if (!_energyData) {
        _currentRegenSpeed = 0.0f;
        Engine::Log::Error("Energy: the level has no energy data; the supply does not fill.");
        return;
    }
    const auto stats = _energyData->EnergyStatsMap.find(_level);
    if (stats == _energyData->EnergyStatsMap.end()) {
        // The rate is zeroed so that one computed for an earlier level or asset does not stay in
        // force.
        _currentRegenSpeed = 0.0f;
        Engine::Log::Error("Energy: " + _energyData->AssetPath() + " has no EnergyStatsMap entry for level " +
                           std::to_string(_level) + "; the supply does not fill.");
        return;
    }
    // A RegenSpeed of 2 with a RegenMultiplier of 0.25 gives 0.5 units per second.
    _currentRegenSpeed = stats->second.RegenSpeed * stats->second.RegenMultiplier;
}

void EnergyManager::ShowFirstUpgradePromptIfDue() {
    // A level without traps has no first price to reach, so the prompt waits for one that has.
    const TrapSystem::Src::TrapDataScriptableObject* firstTrap = _firstTrap.Get();
    if (_isShown || !_tutorialManager || _tutorialManager->IsTutorialPlayed() || !firstTrap) return;
    // Regeneration adds a single unit before each call, so a count rising from 0 meets the price
    // exactly: a price of 3 matches on the third unit.
    if (_energyAmount != firstTrap->EnergyPrice) return;
    // Set before the lock check, so the warning too comes at most once; nothing clears the flag
    // again, not even a new level.
    _isShown = true;
    if (!firstTrap->Unlocked) {
        Engine::Log::Warning("Energy: the first trap, " + firstTrap->Name +
                             ", is locked, so its card cannot be tapped; the tutorial's upgrade step is skipped.");
        return;
    }
    _tutorialManager->ShowUserInput(kFirstUpgradeStep, true);
}

} // namespace Game::Features::EnergySystem
