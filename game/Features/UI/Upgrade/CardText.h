#pragma once
#include <string>

namespace Game::UISystem {

/// A stat as the cards show it, whatever the machine's locale: the shortest digits that read back
/// as the same float, with no exponent (150, 112.5).
std::string GeneralNumber(float value);

/// Seconds as the energy card shows them: two decimals and "s" (4.00s); "∞s" when the supply does
/// not fill at all.
std::string SecondsText(float seconds);

} // namespace Game::UISystem
