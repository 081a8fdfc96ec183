/*
 * Shows one property of a powerup as text and turns a press into a purchase. SetContext stores the
 * powerup and property that a later press acts on, and the outcome of that purchase decides which
 * of the two events is raised.
 */
#include "game/Features/UI/Powerups/PowerupCard.h"

#include <array>
#include <charconv>

namespace Game::UISystem {

using PowerupSystem::PowerupPurchase;

namespace {

// The shortest digits that read back as `value`: 12.5, 3, 0.25.
std::string PlainNumber(float value) {
    // to_chars writes no terminating zero, so the string is built from the written range.
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), written.ptr);
}

} // namespace

void PowerupCard::SetContext(PowerupSystem::Powerup* powerup, int selectedProp) {
    _currentPowerup = powerup;
    _selectedProp = selectedProp;
    if (!powerup) return;
    const PowerupSystem::PowerupData* data = powerup->Data();
    const std::string name = data ? data->Name : std::string();
    const PowerupSystem::CurrentPowerupData& current = powerup->Current();
    std::string text = name;
    switch (selectedProp) {
    // A powerup named X with a percentage of 12.5 reads "X Percentage - 12.5".
    case 0: text += " Percentage - " + PlainNumber(current.Percentage); break;
    case 1: text += " Damage - " + PlainNumber(current.Damage); break;
    case 2: text += " Duration - " + PlainNumber(current.Duration); break;
    default: break;
    }
    if (auto* label = _multiplierText.Get()) label->SetText(text);
}

void PowerupCard::Powerup() {
    PowerupSystem::Powerup* powerup = _currentPowerup.Get();
    if (!powerup) return;
    // This value stays when the property is outside 0 to 2, so such a press buys nothing and
    // counts as refused.
    PowerupPurchase outcome = PowerupPurchase::LevelMaxed;
    if (powerup->Indexes().PercentageIndex == 0)
        outcome = powerup->ActivatePowerup();
    else if (_selectedProp == 0)
        outcome = powerup->BuyPercentage();
    else if (_selectedProp == 1)
        outcome = powerup->BuyDamage();
    else if (_selectedProp == 2)
        outcome = powerup->BuyDuration();
    if (outcome == PowerupPurchase::Bought)
        OnPowerup.Raise(powerup, _selectedProp);
    else
        OnPurchaseRefused.Raise(outcome);
}

} // namespace Game::UISystem
