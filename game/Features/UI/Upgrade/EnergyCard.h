#pragma once
#include <memory>

#include "engine/serialization/TypeBuilder.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DevelopmentSystem/IForcedLevelCard.h"
#include "game/Features/EnergySystem/Src/EnergyManager.h"
#include "game/Features/UI/Upgrade/PermanentUpgradeCard.h"
#include "game/Features/UpgradeSystem/UpgradableEnergyBehaviour.h"

namespace Game::UISystem {

/// The energy supply's card on the upgrade screen: "Gear Flow" and the seconds one unit of energy
/// takes at the supply's level; its button ("GearUpgradeButton") buys the next level. The
/// developer console's energy levels go through it.
class EnergyCard final : public PermanentUpgradeCard<UpgradeSystem::UpgradableEnergyBehaviour>,
                         public DevelopmentSystem::IEnergyCard {
public:
    void Initialize(CurrencySystem::CoinManager& coinManager,
                    std::shared_ptr<UpgradeSystem::UpgradableEnergyBehaviour> energyBehaviour,
                    Features::EnergySystem::EnergyManager& energyManager) {
        _energyManager = &energyManager;
        Bind(coinManager, std::move(energyBehaviour));
    }

    void ForcedUpgrade() override { Force(true); }
    void ForcedDowngrade() override { Force(false); }

    static void Describe(Engine::Serialization::TypeBuilder<EnergyCard>& type) {
        type.Base<PermanentUpgradeCard<UpgradeSystem::UpgradableEnergyBehaviour>>();
    }

protected:
    void SetTexts() override;
    Engine::UI::Sprite* Picture() const override { return Bound().GetBaseSprite(); }

private:
    Engine::Ref<Features::EnergySystem::EnergyManager> _energyManager;
};

} // namespace Game::UISystem
