#pragma once
// The shipped Stone Age's gold prices, read from its base and energy documents: tests whose point
// is the arithmetic of a purchase follow the tuning instead of restating it.
#include "engine/serialization/AssetDatabase.h"
#include "game/Features/BaseSystem/BaseData.h"
#include "game/Features/EnergySystem/EnergyData.h"
#include "game/GameAssets.h"

#include <stdexcept>
#include <string>

namespace TestSupport {

/// The gold that buys `level` of the Stone Age's base.
inline int StoneBasePrice(int level) {
    const auto* base = Game::GameAssets().Find<Game::Features::BaseSystem::Src::BaseData>("bases/StoneAgeBase.json");
    if (!base || !base->BaseStatsMap.contains(level))
        throw std::runtime_error("the Stone Age's base has no level " + std::to_string(level));
    return base->BaseStatsMap.at(level).PriceData.GoldCoinPrice;
}

/// The gold that buys `level` of the Stone Age's energy supply.
inline int StoneEnergyPrice(int level) {
    const auto* energy = Game::GameAssets().Find<Game::Features::EnergySystem::EnergyData>("energy/StoneAgeEnergy.json");
    if (!energy || !energy->EnergyStatsMap.contains(level))
        throw std::runtime_error("the Stone Age's energy supply has no level " + std::to_string(level));
    return energy->EnergyStatsMap.at(level).PriceData.GoldCoinPrice;
}

} // namespace TestSupport
