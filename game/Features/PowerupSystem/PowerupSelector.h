#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/PowerupSystem/Powerup.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Game::PowerupSystem {

/// Draws the offers between waves by weight. A slot is one (powerup, property) pair, slot =
/// powerup index x 3 + property (0 percentage, 1 damage, 2 duration), twelve for four powerups.
/// At first only each powerup's activation has weight; a picked activation unlocks its damage and
/// duration, and every later pick makes its slot likelier. An offer of three never repeats a slot.
///
/// Weights stay within 1 to kMaxWeight (0 for a slot not on offer) and are summed in 64 bits, so
/// however often the weights are multiplied they never leave their range.
class PowerupSelector final : public Engine::Component {
public:
    static constexpr int kSlots = 12;
    static constexpr int kPowerups = 4;
    static constexpr int kProperties = 3;
    static constexpr std::int32_t kMaxWeight = 1'000'000;
    /// Offers per popup, and draws per refill of the working weights.
    static constexpr int _cardAmount = 3;
    static constexpr int _skipAmount = 3;

    using Weights = std::array<std::int32_t, kSlots>;

    PowerupSelector();

    /// Starts the generator's sequence again from `seed`: the same seed draws the same offers.
    void Seed(std::uint32_t seed) { _random.seed(seed); }

    /// The initial weights and flags, and no draw made.
    void ResetPowerups();
    /// Draws an offer of three: the powerups, and in `selectedProps` their properties, card by card.
    std::vector<Powerup*> PopulateActivePowerups(std::vector<int>& selectedProps);
    /// Multiplies the dynamic weights of each activated powerup of `powerups` by
    /// `modifyMultiplier` x props[j] for its properties j with props[j] not 0 (props other than
    /// three values count as 1, 1, 1), then every persistent weight by its dynamic weight.
    void ModifyDynamicWeights_WithSelectedPowerups(const std::vector<Powerup*>& powerups, int modifyMultiplier,
                                                   const std::vector<int>& props);
    /// After a pick of `selectedProp` of `selectedPowerup`: raises the weights of an activated
    /// powerup by the flags, and a first pick of the activation unlocks damage and duration.
    void ModifyPersistentWeightedPropTable(const Powerup* selectedPowerup, int selectedProp,
                                           bool shouldIncreaseWeightsPerPower, bool shouldIncreaseWeightsPerProp);

    const Weights& PersistentWeightedPropTable() const { return _persistentWeightedPropTable; }
    const Weights& DynamicWeights() const { return _dynamicWeights; }
    const std::array<std::int32_t, kPowerups>& PowerupFirstHitsTable() const { return _powerupFirstHitsTable; }
    const std::vector<Engine::Ref<Powerup>>& AllPowerups() const { return _allPowerups; }

    static void Describe(Engine::Serialization::TypeBuilder<PowerupSelector>& type) {
        type.Field("AllPowerups", &PowerupSelector::_allPowerups);
    }

private:
    /// One slot drawn from the working weights, which lose it; the working weights are refilled
    /// from the persistent ones on the first draw of each offer.
    int FindProp();
    /// The position of `powerup` in AllPowerups, or -1.
    int IndexOf(const Powerup* powerup) const;

    Weights _persistentWeightedPropTable{};
    Weights _temporaryWeightedPropTable{};
    Weights _dynamicWeights{};
    std::array<std::int32_t, kPowerups> _powerupFirstHitsTable{};
    std::vector<Engine::Ref<Powerup>> _allPowerups;
    std::vector<Powerup*> _powerupsInCards;
    int _internalFindPowerupCalls = 0;
    std::mt19937 _random;
};

} // namespace Game::PowerupSystem
