#pragma once
#include <memory>

#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Features/CurrencySystem/CoinManager.h"
#include "game/Features/UI/Upgrade/PermanentUpgradeCard.h"
#include "game/Features/UpgradeSystem/UpgradableHeroBehaviour.h"

namespace Game::UISystem {

/// The hero's card: its portrait, its range, damage and targets at its saved level, and a button
/// that buys the next level. No screen shows it while the hero stays out of play.
class HeroCard final : public PermanentUpgradeCard<UpgradeSystem::UpgradableHeroBehaviour> {
public:
    void Initialize(CurrencySystem::CoinManager& coinManager, std::shared_ptr<UpgradeSystem::UpgradableHeroBehaviour> heroBehaviour) {
        Bind(coinManager, std::move(heroBehaviour));
    }

    static void Describe(Engine::Serialization::TypeBuilder<HeroCard>& type) {
        type.Base<PermanentUpgradeCard<UpgradeSystem::UpgradableHeroBehaviour>>();
        type.Field("_rangeText", &HeroCard::_rangeText);
        type.Field("_damageText", &HeroCard::_damageText);
        type.Field("_targetsText", &HeroCard::_targetsText);
    }

protected:
    void SetTexts() override;
    Engine::UI::Sprite* Picture() const override { return Bound().GetHeroSprite(); }

private:
    Engine::Ref<Engine::UI::Text> _rangeText;
    Engine::Ref<Engine::UI::Text> _damageText;
    Engine::Ref<Engine::UI::Text> _targetsText;
};

} // namespace Game::UISystem
