// The weighted draw of the offers between waves, with a seeded generator: only activations at
// first, an activation unlocking its powerup's damage and duration, picks raising their slots,
// an offer never repeating a slot, and weights that stay in range however often they are raised.
#include "engine/core/Log.h"
#include "tests/game/Features/PowerupSystem/PowerupFixture.h"

#include <set>

namespace {

using Game::PowerupSystem::PowerupSelector;
using PowerupTesting::PowerupTest;

using PowerupSelectorTest = PowerupTest;

// Each card's slot (powerup index x 3 + property) of an offer just drawn.
std::vector<int> Slots(const PowerupSelector& selector, const std::vector<Game::PowerupSystem::Powerup*>& offer,
                       const std::vector<int>& props) {
    // Powerup 2 with property 1 gives slot 2 * 3 + 1 = 7. An offered pointer that the selector
    // does not hold adds no slot, so the callers' size checks notice it.
    std::vector<int> slots;
    for (std::size_t i = 0; i < offer.size(); ++i)
        for (std::size_t p = 0; p < selector.AllPowerups().size(); ++p)
            if (selector.AllPowerups()[p].Get() == offer[i]) slots.push_back(static_cast<int>(p) * 3 + props[i]);
    return slots;
}

// After a reset the four activation slots 0, 3, 6 and 9 carry weight and the other eight carry
// none, so three draws without repeats must give three of those four.
TEST_F(PowerupSelectorTest, RightAfterAResetAnOfferHoldsThreeDifferentActivationsAndASeedRepeatsIt) {
    std::vector<int> props;
    const auto first = Slots(*selector, selector->PopulateActivePowerups(props), props);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 3u) << "an offer never repeats a slot";
    for (const int slot : first) EXPECT_EQ(slot % 3, 0) << "only activations carry weight";
    // The fourth draw starts from a fresh copy of the weights: the next offer is again whole.
    const auto second = Slots(*selector, selector->PopulateActivePowerups(props), props);
    EXPECT_EQ(std::set<int>(second.begin(), second.end()).size(), 3u);

    // Both calls are needed to get back to the state SetUp left: the reset restores the weights,
    // and the seed restarts the generator, which the two offers above have advanced.
    selector->ResetPowerups();
    selector->Seed(7);
    EXPECT_EQ(Slots(*selector, selector->PopulateActivePowerups(props), props), first) << "the same seed, the same offer";
}

TEST_F(PowerupSelectorTest, AnActivationUnlocksItsPowerupThenEachFlagRaisesItsWeights) {
    struct Case {
        const char* name;
        bool perPower;
        bool perProp;
        std::array<std::int32_t, 3> weights; // of the powerup after a pick of its damage
    };
    const Case cases[] = {
        {"per property", false, true, {1, 2, 1}},
        {"per power", true, false, {2, 2, 2}},
        {"both", true, true, {2, 3, 2}},
        {"neither", false, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selector->ResetPowerups();
        // Property 0 is the activation. Although the per-property flag is set, this first pick
        // only opens the powerup's slots at 1, 1, 1 and clears its first-hit entry.
        selector->ModifyPersistentWeightedPropTable(powerups[1], 0, false, true);
        EXPECT_EQ(selector->PowerupFirstHitsTable()[1], 0);
        // Powerup 1 owns entries 3 to 5. The reference is read again after the next pick, so it
        // must show the live table and not a copy.
        const auto& table = selector->PersistentWeightedPropTable();
        EXPECT_EQ((std::array<std::int32_t, 3>{table[3], table[4], table[5]}), (std::array<std::int32_t, 3>{1, 1, 1}))
            << "the first pick unlocks damage and duration without raising a weight";
        EXPECT_EQ(table[0], 1) << "other powerups are untouched";
        EXPECT_EQ(table[1], 0);
        // This second pick is of damage, property 1. Per power adds 1 to all three slots and per
        // property adds 1 to the picked one, so with both flags 1, 1, 1 becomes 2, 3, 2.
        selector->ModifyPersistentWeightedPropTable(powerups[1], 1, c.perPower, c.perProp);
        EXPECT_EQ((std::array<std::int32_t, 3>{table[3], table[4], table[5]}), c.weights);
    }
    selector->ResetPowerups();
    selector->ModifyPersistentWeightedPropTable(powerups[2], 0, false, true);
    selector->ModifyPersistentWeightedPropTable(powerups[2], 0, false, true);
    EXPECT_EQ(selector->PersistentWeightedPropTable()[6], 2) << "a later pick of the activation raises it";
}

TEST_F(PowerupSelectorTest, DynamicWeightsMultiplyOnlyActivatedPowerupsAndOddPropsCountAsOnes) {
    selector->ModifyDynamicWeights_WithSelectedPowerups({powerups[0]}, 3, {1, 2, 1});
    EXPECT_EQ(selector->DynamicWeights()[0], 1) << "not yet activated";
    selector->ModifyPersistentWeightedPropTable(powerups[0], 0, false, true);
    // Each weight of 1 is multiplied by 3 and by its own prop: 1 * 3 * 1 = 3 and 1 * 3 * 2 = 6.
    // The slot with prop 0 is expected at 1, so a zero prop does not take it out of the draw.
    selector->ModifyDynamicWeights_WithSelectedPowerups({powerups[0]}, 3, {1, 2, 0});
    EXPECT_EQ((std::array<std::int32_t, 3>{selector->DynamicWeights()[0], selector->DynamicWeights()[1],
                                           selector->DynamicWeights()[2]}),
              (std::array<std::int32_t, 3>{3, 6, 1}));
    // The product is kept in the persistent table too, so the raises of successive openings
    // compound.
    EXPECT_EQ(selector->PersistentWeightedPropTable()[1], 6);
    // Two props are not a full set, so both 5s are ignored and the third slot goes from 1 to 1 * 2
    // * 1 = 2.
    selector->ModifyDynamicWeights_WithSelectedPowerups({powerups[0]}, 2, {5, 5});
    EXPECT_EQ(selector->DynamicWeights()[2], 2) << "props other than three values count as 1, 1, 1";
}

TEST_F(PowerupSelectorTest, RepeatedOpeningsKeepTheWeightsInRangeAndTheDrawsWhole) {
    // Every powerup is activated first, so that all twelve slots hold at least 1 and the lower
    // bound checked at the end applies to each of them.
    for (auto* powerup : powerups) selector->ModifyPersistentWeightedPropTable(powerup, 0, false, true);
    Engine::LogCapture log;
    std::vector<int> props;
    for (int opening = 0; opening < 200; ++opening) {
        // Damage grows by 3 * 2 = 6 at each opening. Without a cap it would pass the int32 maximum
        // at the twelfth, since 6 to the power of 12 is 2176782336.
        selector->ModifyDynamicWeights_WithSelectedPowerups({powerups[0], powerups[3]}, 3, {1, 2, 1});
        const auto slots = Slots(*selector, selector->PopulateActivePowerups(props), props);
        ASSERT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 3u) << "opening " << opening;
    }
    for (const std::int32_t weight : selector->PersistentWeightedPropTable()) {
        EXPECT_GE(weight, 1);
        EXPECT_LE(weight, PowerupSelector::kMaxWeight);
    }
    // An error here would mean that a draw found no slot and fell back to the first one.
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
}

TEST_F(PowerupSelectorTest, DrawsFromEmptyWeightsLogTheErrorAndGiveTheFirstSlot) {
    for (auto* powerup : powerups) selector->ModifyPersistentWeightedPropTable(powerup, 0, false, true);
    // Unlike a zero among the props, a multiplier of 0 leaves nothing to draw from, even with
    // every powerup activated.
    selector->ModifyDynamicWeights_WithSelectedPowerups(powerups, 0, {1, 1, 1});
    Engine::LogCapture log;
    std::vector<int> props;
    const auto offer = selector->PopulateActivePowerups(props);
    // Each of the three draws falls back to slot 0, which is powerup 0 with property 0, and logs
    // one error. The rule that an offer never repeats a slot does not hold in this case.
    EXPECT_EQ(offer, (std::vector<Game::PowerupSystem::Powerup*>(3, powerups[0])));
    EXPECT_EQ(props, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>(3, "Find Prop should not hit this case, please check."));
}

} // namespace
