/*
 * Turns the effect's object on before looking up and playing its UIEffect, so an object without
 * that component is still shown.
 */
#include "game/Features/UI/Particles/CurrencyFx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIEffect.h"
#include "game/Features/UI/Src/ActiveState.h"

namespace Game::UI {

void PlayCurrencyFx(Engine::GameObject* currencyFx) {
    if (!currencyFx) return;
    UISystem::SetActiveIfNeeded(*currencyFx, true);
    if (auto* effect = currencyFx->GetComponent<Engine::UI::UIEffect>()) effect->Play();
}

} // namespace Game::UI
