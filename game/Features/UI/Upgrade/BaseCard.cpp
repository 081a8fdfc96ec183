/*
 * Writes the title and the bound adapter's maximum health, formatted by GeneralNumber.
 */
#include "game/Features/UI/Upgrade/BaseCard.h"

#include "game/Features/UI/Upgrade/CardText.h"

namespace Game::UISystem {

void BaseCard::SetTexts() {
    Show(_titleText, "Base Health");
    Show(_valueText, GeneralNumber(Bound().GetMaxHealth()));
}

} // namespace Game::UISystem
