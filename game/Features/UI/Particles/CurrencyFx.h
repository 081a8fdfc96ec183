#pragma once

namespace Engine {
class GameObject;
}

namespace Game::UI {

/// Shows a card's coin effect after a purchase: switches `currencyFx` on (it stays on, as nothing
/// switches it off) and plays its effect from the start. Null does nothing.
void PlayCurrencyFx(Engine::GameObject* currencyFx);

} // namespace Game::UI
