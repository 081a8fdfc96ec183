#pragma once
#include <memory>

#include "engine/serialization/TypeBuilder.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/DevelopmentSystem/IForcedLevelCard.h"
#include "game/Features/UI/Upgrade/PermanentUpgradeCard.h"
#include "game/Features/UpgradeSystem/UpgradableBaseBehaviour.h"

namespace Game::UISystem {

/// The base's card on the upgrade screen: "Base Health" and the base's maximum health at its saved
/// level; its button ("UpgradeBaseButton") buys the next level. The developer console's base
/// levels go through it.
class BaseCard final : public PermanentUpgradeCard<UpgradeSystem::UpgradableBaseBehaviour>,
                       public DevelopmentSystem::IBaseCard {
public:
    void Initialize(CurrencySystem::CoinManager& coinManager, std::shared_ptr<UpgradeSystem::UpgradableBaseBehaviour> baseBehaviour) {
        Bind(coinManager, std::move(baseBehaviour));
    }

    void ForcedUpgrade() override { Force(true); }
    void ForcedDowngrade() override { Force(false); }

    static void Describe(Engine::Serialization::TypeBuilder<BaseCard>& type) {
        type.Base<PermanentUpgradeCard<UpgradeSystem::UpgradableBaseBehaviour>>();
    }

protected:
    void SetTexts() override;
    Engine::UI::Sprite* Picture() const override { return Bound().GetBaseSprite(); }
};

} // namespace Game::UISystem
