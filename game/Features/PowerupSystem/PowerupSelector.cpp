/*
 * Draws powerup cards by weighted chance and shifts the weights as powerups are picked. Each flat
 * table holds one weight per powerup and property, at powerup * kProperties + property. Draws use
 * up a temporary copy of the persistent table, so a drawn slot stays out until the copy is
 * refilled; the modifying methods change the persistent table, which reaches the draws only at
 * that refill. After a reset only property 0 of each powerup can be drawn, and picking it opens
 * the others.
 */
#include "game/Features/PowerupSystem/PowerupSelector.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game::PowerupSystem {

namespace {

// A weight kept within 0 and the bound.
std::int32_t Bounded(std::int64_t weight) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(weight, 0, PowerupSelector::kMaxWeight));
}

} // namespace

PowerupSelector::PowerupSelector() : _random(std::random_device{}()) { ResetPowerups(); }

void PowerupSelector::ResetPowerups() {
    for (int slot = 0; slot < kSlots; ++slot) _persistentWeightedPropTable[slot] = slot % kProperties == 0 ? 1 : 0;
    _temporaryWeightedPropTable = _persistentWeightedPropTable;
    _dynamicWeights.fill(1);
    _powerupFirstHitsTable.fill(1);
    _internalFindPowerupCalls = 0;
}

int PowerupSelector::IndexOf(const Powerup* powerup) const {
    for (std::size_t i = 0; i < _allPowerups.size(); ++i)
        if (powerup && _allPowerups[i].Get() == powerup) return static_cast<int>(i);
    return -1;
}

int PowerupSelector::FindProp() {
    // With _skipAmount at 3, the first three calls share one copy and the fourth starts a fresh
    // one.
    if (_internalFindPowerupCalls == 0 || _internalFindPowerupCalls == _skipAmount) {
        _internalFindPowerupCalls = 1;
        _temporaryWeightedPropTable = _persistentWeightedPropTable;
    } else {
        ++_internalFindPowerupCalls;
    }
    std::int64_t sum = 0;
    for (const std::int32_t weight : _temporaryWeightedPropTable) sum += weight;
    if (sum > 0) {
        // Each slot's chance is its weight over the sum: with weights 1, 0, 2 a draw of 1 lands on
        // slot 0, and 2 or 3 on slot 2.
        const std::int64_t drawn = std::uniform_int_distribution<std::int64_t>(1, sum)(_random);
        std::int64_t total = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (_temporaryWeightedPropTable[slot] == 0) continue;
            total += _temporaryWeightedPropTable[slot];
            if (total >= drawn) {
                _temporaryWeightedPropTable[slot] = 0;
                return slot;
            }
        }
    }
    Engine::Log::Error("Find Prop should not hit this case, please check.");
    return 0;
}

std::vector<Powerup*> PowerupSelector::PopulateActivePowerups(std::vector<int>& selectedProps) {
    _powerupsInCards.clear();
    selectedProps.clear();
    for (int card = 0; card < _cardAmount; ++card) {
        const int slot = FindProp();
        const std::size_t powerup = static_cast<std::size_t>(slot / kProperties);
        // A slot beyond the powerup list gives a null card instead of being skipped, so both lists
        // keep one entry per card.
        _powerupsInCards.push_back(powerup < _allPowerups.size() ? _allPowerups[powerup].Get() : nullptr);
        selectedProps.push_back(slot % kProperties);
    }
    return _powerupsInCards;
}

void PowerupSelector::ModifyDynamicWeights_WithSelectedPowerups(const std::vector<Powerup*>& powerups,
                                                                int modifyMultiplier, const std::vector<int>& props) {
    // Without one factor per property, every factor is 1 and only the multiplier counts. A factor
    // of 0 leaves that property's weight as it was; it does not clear it.
    const std::vector<int> used = props.size() == kProperties ? props : std::vector<int>{1, 1, 1};
    for (const Powerup* powerup : powerups) {
        const int p = IndexOf(powerup);
        if (p < 0 || p >= kPowerups || _powerupFirstHitsTable[p] == 1) continue;
        for (int j = 0; j < kProperties; ++j)
            if (used[j] != 0) {
                std::int32_t& weight = _dynamicWeights[p * kProperties + j];
                // One factor at a time: each product of a bounded weight and an int fits in 64 bits.
                weight = Bounded(std::int64_t{Bounded(std::int64_t{weight} * modifyMultiplier)} * used[j]);
            }
    }
    for (int slot = 0; slot < kSlots; ++slot)
        _persistentWeightedPropTable[slot] =
            Bounded(std::int64_t{_persistentWeightedPropTable[slot]} * _dynamicWeights[slot]);
}

void PowerupSelector::ModifyPersistentWeightedPropTable(const Powerup* selectedPowerup, int selectedProp,
                                                        bool shouldIncreaseWeightsPerPower,
                                                        bool shouldIncreaseWeightsPerProp) {
    const int p = IndexOf(selectedPowerup);
    if (p < 0 || p >= kPowerups) {
        Engine::Log::Warning("PowerupSelector: the picked powerup is not one of AllPowerups; the weights stay.");
        return;
    }
    const int base = p * kProperties;
    auto raise = [this](int slot) { _persistentWeightedPropTable[slot] = Bounded(_persistentWeightedPropTable[slot] + std::int64_t{1}); };
    const bool onProp = selectedProp >= 0 && selectedProp < kProperties;
    // Weights rise only for a powerup already opened; its opening pick raises nothing.
    if (_powerupFirstHitsTable[p] == 0) {
        if (shouldIncreaseWeightsPerPower)
            for (int j = 0; j < kProperties; ++j) raise(base + j);
        if (shouldIncreaseWeightsPerProp && onProp) raise(base + selectedProp);
        if (!shouldIncreaseWeightsPerPower && !shouldIncreaseWeightsPerProp)
            for (int j = 0; j < kProperties; ++j) _persistentWeightedPropTable[base + j] = 1;
    }
    // The opening pick turns weights 1, 0, 0 into 1, 1, 1. This check runs after the raises: a
    // later pick of property 0 that raises the whole powerup gives 2, 2, 2, and since the first
    // weight is no longer 1, the others are not put back to 1.
    if (selectedProp == 0 && _persistentWeightedPropTable[base] == 1) {
        _persistentWeightedPropTable[base + 1] = 1;
        _persistentWeightedPropTable[base + 2] = 1;
        _powerupFirstHitsTable[p] = 0;
    }
}

} // namespace Game::PowerupSystem
