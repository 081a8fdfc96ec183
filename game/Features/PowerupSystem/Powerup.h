#pragma once
#include "engine/core/Component.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/PowerupSystem/PowerupData.h"

#include <cstdint>
#include <map>

namespace Game::PowerupSystem {

/// The values at a powerup's current levels.
struct CurrentPowerupData {
    float Percentage = 0.0f;
    float Damage = 0.0f;
    float Duration = 0.0f;
};

/// A powerup's current level of each property.
struct PowerupIndexData {
    std::int32_t PercentageIndex = 0;
    std::int32_t DamageIndex = 0;
    std::int32_t DurationIndex = 0;
};

/// How a purchase of a property's next level went.
enum class PowerupPurchase {
    Bought,
    SilverShort,  // nothing was taken
    LevelMaxed,   // the property has no next level; nothing was taken
};

/// One powerup whose three properties (percentage, damage, duration) are bought level by level
/// with silver; buying the first percentage level activates it. Its levels start from 0 at every
/// level load once it has been initialised.
class Powerup final : public Engine::Component {
public:
    /// Keeps the currency manager the purchases pay through and listens for level loads.
    void Initialize(CurrencySystem::CoinManager* coinManager);
    /// Stops listening (also when the powerup goes).
    void Dispose();

    /// Buys the next percentage level: the activation when none was bought.
    PowerupPurchase ActivatePowerup() { return BuyPercentage(); }
    PowerupPurchase BuyPercentage();
    PowerupPurchase BuyDamage();
    PowerupPurchase BuyDuration();

    const PowerupData* Data() const { return _powerupData.Get(); }
    const CurrentPowerupData& Current() const { return _currentPowerupData; }
    const PowerupIndexData& Indexes() const { return _powerupIndexData; }

    static void Describe(Engine::Serialization::TypeBuilder<Powerup>& type) {
        type.Field("PowerupData", &Powerup::_powerupData);
    }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnLevelLoad(int timelineIndex, int levelIndex);
    /// Pays the price at `index` and moves it on, when the next level exists and the silver is there.
    PowerupPurchase Buy(std::int32_t& index, float& value, const std::map<std::int32_t, float>& values,
                        const std::map<std::int32_t, std::int32_t>& prices);

    Engine::Ref<PowerupData> _powerupData;
    CurrentPowerupData _currentPowerupData;
    PowerupIndexData _powerupIndexData;
    CurrencySystem::CoinManager* _coinManager = nullptr;
    bool _listening = false;
};

} // namespace Game::PowerupSystem
