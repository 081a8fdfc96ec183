/*
 * Carries the console's commands to the scene last given to Init. Outside development mode each
 * command returns at once. Otherwise most of them look up their target in activeScene at the
 * moment they run and log a warning when it is missing, so no found object is kept between
 * commands. activeScene is a plain pointer that owns nothing, so Leave must be called before the
 * scene is destroyed.
 */
#include "game/Features/DevelopmentSystem/DebugConsoleWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/debug/DebugConsole.h"
#include "game/Features/BaseSystem/BaseManager.h"
#include "game/Features/Bootstrapper/Bootstrapper.h"
#include "game/Features/CurrencySystem/CoinSystemBehaviour.h"
#include "game/Features/DevelopmentSystem/DebugOptions.h"
#include "game/Features/DevelopmentSystem/IForcedLevelCard.h"
#include "game/Features/Main/BusSystem.h"

namespace Game::DevelopmentSystem {
namespace {

constexpr bool kOn = Bootstrapper::Bootstrapper::IsDevMode;
Engine::Scene* activeScene = nullptr;

// Null both when the scene has no coin behaviour and when that behaviour has no manager. Either
// case is logged here, so callers just skip their work.
CurrencySystem::CoinManager* Coins() {
    auto* coins = activeScene ? activeScene->FindObjectOfType<CurrencySystem::CoinSystemBehaviour>() : nullptr;
    if (!coins || !coins->GetCoinManager()) Engine::Log::Warning("Debug console: there is no active coin system.");
    return coins ? coins->GetCoinManager() : nullptr;
}

// Finds the card by its interface, so the console needs no knowledge of the upgrade screen's own
// classes; `which` only names the card in the warning.
template <class Card>
void Force(bool up, const char* which) {
    auto* card = activeScene ? activeScene->FindObjectOfType<Card>() : nullptr;
    if (!card) {
        Engine::Log::Warning(std::string("Debug console: there is no active ") + which + " card.");
        return;
    }
    if (up)
        card->ForcedUpgrade();
    else
        card->ForcedDowngrade();
}

} // namespace

void DebugConsoleWrapper::Init(Engine::Scene& scene) {
    if (!kOn) return;
    activeScene = &scene;
    // The options belong to the process and not to a scene: a second Init switches activeScene but
    // must not add every button again.
    static bool optionsShown = false;
    if (!optionsShown) {
        DebugOptions::Instance().AddTo(Engine::Debug::DebugConsole::Instance());
        optionsShown = true;
    }
    Engine::Debug::DebugConsole::Instance().Start();
}

void DebugConsoleWrapper::Leave(Engine::Scene& scene) {
    // If the next scene has already called Init when the old one leaves, activeScene points at the
    // new scene and has to stay.
    if (activeScene == &scene) activeScene = nullptr;
}

Engine::Scene* DebugConsoleWrapper::ActiveScene() { return activeScene; }

void DebugConsoleWrapper::AddCoins(int amount) {
    if (!kOn) return;
    if (auto* coins = Coins()) coins->AddGoldCoins(amount);
}
void DebugConsoleWrapper::RemoveCoins(int amount) {
    if (!kOn) return;
    if (auto* coins = Coins()) coins->RemoveGoldCoins(amount);
}
void DebugConsoleWrapper::AddGems(int amount) {
    if (!kOn) return;
    if (auto* coins = Coins()) coins->AddGems(amount);
}
void DebugConsoleWrapper::RemoveGems(int amount) {
    if (!kOn) return;
    if (auto* coins = Coins()) coins->RemoveGems(amount);
}
void DebugConsoleWrapper::UpgradeBase() {
    if (kOn) Force<IBaseCard>(true, "base");
}
void DebugConsoleWrapper::DowngradeBase() {
    if (kOn) Force<IBaseCard>(false, "base");
}
void DebugConsoleWrapper::UpgradeEnergy() {
    if (kOn) Force<IEnergyCard>(true, "energy");
}
void DebugConsoleWrapper::DowngradeEnergy() {
    if (kOn) Force<IEnergyCard>(false, "energy");
}
void DebugConsoleWrapper::LoadLevel(int timelineIndex, int level) {
    // Goes out through BusSystem, so it needs no active scene. DebugOptions passes a level counted
    // from 0.
    if (kOn) Main::BusSystem::CallLevelLoad(timelineIndex, level);
}
void DebugConsoleWrapper::GodMode() {
    if (!kOn) return;
    auto* base = activeScene ? activeScene->FindObjectOfType<Features::BaseSystem::Src::BaseManager>() : nullptr;
    if (base)
        base->GodMode();
    else
        Engine::Log::Warning("Debug console: there is no active base.");
}

} // namespace Game::DevelopmentSystem
