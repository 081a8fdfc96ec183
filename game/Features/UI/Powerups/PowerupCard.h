#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/serialization/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Features/PowerupSystem/Powerup.h"

namespace Game::UISystem {

/// One offer of the powerups popup: a powerup and one of its properties. Pressed, it buys the
/// property's next level (the activation first); a bought offer is the player's pick.
class PowerupCard final : public Engine::Component {
public:
    /// Raised after a bought offer with its powerup and property.
    Engine::Event<PowerupSystem::Powerup*, int> OnPowerup;
    /// Raised when the offer could not be bought; nothing was picked.
    Engine::Event<PowerupSystem::PowerupPurchase> OnPurchaseRefused;

    /// Shows `powerup`'s `selectedProp` (0 percentage, 1 damage, 2 duration) with its current value.
    void SetContext(PowerupSystem::Powerup* powerup, int selectedProp);
    /// The card's button.
    void Powerup();

    static void Describe(Engine::Serialization::TypeBuilder<PowerupCard>& type) {
        type.Field("_multiplierText", &PowerupCard::_multiplierText);
        type.Method("Powerup", &PowerupCard::Powerup);
    }

private:
    Engine::Ref<Engine::UI::Text> _multiplierText;
    Engine::Ref<PowerupSystem::Powerup> _currentPowerup;
    int _selectedProp = 0;
};

} // namespace Game::UISystem
