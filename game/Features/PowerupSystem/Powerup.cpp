/*
 * Sells a powerup's three properties level by level for silver and starts them over at level 0 on
 * each level load it hears. The public purchase methods differ only in the index, value and tables
 * they hand to the shared Buy. Initialize has to come first: without it no level load arrives and
 * no purchase can be paid. Until the first level load the current values are 0, not the tables'
 * level 0 entries.
 */
#include "game/Features/PowerupSystem/Powerup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Features/Main/BusSystem.h"

#include <limits>

namespace Game::PowerupSystem {

using Main::BusSystem;

namespace {

float ValueAt(const std::map<std::int32_t, float>& values, std::int32_t index) {
    const auto found = values.find(index);
    return found == values.end() ? 0.0f : found->second;
}

} // namespace

void Powerup::Initialize(CurrencySystem::CoinManager* coinManager) {
    _coinManager = coinManager;
    // A repeated call swaps the currency manager but must not subscribe a second time.
    if (_listening) return;
    BusSystem::LevelLoad.Subscribe(this, &Powerup::OnLevelLoad);
    _listening = true;
}

void Powerup::Dispose() {
    if (!_listening) return;
    BusSystem::LevelLoad.Unsubscribe(this, &Powerup::OnLevelLoad);
    _listening = false;
}

void Powerup::OnLevelLoad(int, int) {
    _powerupIndexData = {};
    const PowerupData* data = _powerupData.Get();
    _currentPowerupData = data ? CurrentPowerupData{ValueAt(data->Percentage, 0), ValueAt(data->Damage, 0),
                                                   ValueAt(data->Duration, 0)}
                              : CurrentPowerupData{};
}

PowerupPurchase Powerup::BuyPercentage() {
    const PowerupData* data = _powerupData.Get();
    if (!data) return PowerupPurchase::LevelMaxed;
    return Buy(_powerupIndexData.PercentageIndex, _currentPowerupData.Percentage, data->Percentage, data->PercentagePrice);
}

PowerupPurchase Powerup::BuyDamage() {
    const PowerupData* data = _powerupData.Get();
    if (!data) return PowerupPurchase::LevelMaxed;
    return Buy(_powerupIndexData.DamageIndex, _currentPowerupData.Damage, data->Damage, data->DamagePrice);
}

PowerupPurchase Powerup::BuyDuration() {
    const PowerupData* data = _powerupData.Get();
    if (!data) return PowerupPurchase::LevelMaxed;
    return Buy(_powerupIndexData.DurationIndex, _currentPowerupData.Duration, data->Duration, data->DurationPrice);
}

// With prices {0: 50} and values {0: 0, 1: 10}, the first purchase costs 50 and leaves index 1 and
// value 10; the second finds no price at 1 and returns LevelMaxed.
PowerupPurchase Powerup::Buy(std::int32_t& index, float& value, const std::map<std::int32_t, float>& values,
                             const std::map<std::int32_t, std::int32_t>& prices) {
    const auto price = prices.find(index);
    const auto next = index < std::numeric_limits<std::int32_t>::max() ? values.find(index + 1) : values.end();
    if (price == prices.end() || next == values.end()) return PowerupPurchase::LevelMaxed;
    if (!_coinManager) {
        Engine::Log::Warning("Powerup: " + GetGameObject().Name() + " was never given a currency manager; nothing is bought.");
        return PowerupPurchase::SilverShort;
    }
    // Payment is the last condition, so silver is asked for only when a next level exists.
    if (!_coinManager->TryBuyWithSilverCoins(price->second)) return PowerupPurchase::SilverShort;
    index += 1;
    value = next->second;
    return PowerupPurchase::Bought;
}

} // namespace Game::PowerupSystem
