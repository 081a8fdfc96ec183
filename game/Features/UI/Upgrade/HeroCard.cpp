/*
 * Writes three labelled stats from the bound hero adapter; range and damage may show decimals,
 * targets are whole.
 */
#include "game/Features/UI/Upgrade/HeroCard.h"

#include <string>

#include "game/Features/UI/Upgrade/CardText.h"

namespace Game::UISystem {

void HeroCard::SetTexts() {
    Show(_rangeText, "RANGE: " + GeneralNumber(Bound().GetRange()));
    Show(_damageText, "DAMAGE: " + GeneralNumber(Bound().GetDamage()));
    Show(_targetsText, "TARGETS: " + std::to_string(Bound().GetTargetCount()));
}

} // namespace Game::UISystem
