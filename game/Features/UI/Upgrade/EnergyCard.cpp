/*
 * Writes the title, and the seconds per energy only while the energy manager exists.
 */
#include "game/Features/UI/Upgrade/EnergyCard.h"

#include "game/Features/UI/Upgrade/CardText.h"

namespace Game::UISystem {

void EnergyCard::SetTexts() {
    Show(_titleText, "G\u200Bear Flow");
    if (const auto* energy = _energyManager.Get()) Show(_valueText, SecondsText(energy->GetEnergyPerSecond()));
}

} // namespace Game::UISystem
