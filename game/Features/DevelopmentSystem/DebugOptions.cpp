/*
 * Holds the console's adjustable values and ties them and the operations to named console entries.
 * Buttons read the stored values when pressed, so after Amount is set to 50 the next AddCoins
 * passes 50 on. Most operations go through DebugConsoleWrapper, while CompleteLevel calls
 * BusSystem directly and the two clearing operations work on stored data.
 */
#include "game/Features/DevelopmentSystem/DebugOptions.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/debug/DebugConsole.h"
#include "engine/io/PreferenceStore.h"
#include "game/Features/DB/Local/LocalDB.h"
#include "game/Features/DevelopmentSystem/DebugConsoleWrapper.h"
#include "game/Features/Main/BusSystem.h"

using Game::DevelopmentSystem::DebugConsoleWrapper;

DebugOptions& DebugOptions::Instance() {
    // Built on first use and kept until the process ends, which the lambdas made in AddTo rely on
    // because they capture this.
    static DebugOptions options;
    return options;
}

void DebugOptions::SetTimeScale(float timeScale) {
    _timeScale = timeScale;
    // Without an active scene the value is only stored.
    if (Engine::Scene* scene = DebugConsoleWrapper::ActiveScene()) scene->GetTime().SetTimeScale(timeScale);
}

void DebugOptions::GodMode() { DebugConsoleWrapper::GodMode(); }
void DebugOptions::AddCoins() { DebugConsoleWrapper::AddCoins(_amount); }
void DebugOptions::RemoveCoins() { DebugConsoleWrapper::RemoveCoins(_amount); }
void DebugOptions::AddGems() { DebugConsoleWrapper::AddGems(_amount); }
void DebugOptions::RemoveGems() { DebugConsoleWrapper::RemoveGems(_amount); }
// The option counts levels from 1 and the game from 0, so a level index of 2 loads level 1 of age
// 0.
void DebugOptions::LoadLevel() { DebugConsoleWrapper::LoadLevel(0, _levelIndex - 1); }
void DebugOptions::CompleteLevel() { Game::Main::BusSystem::CallLevelWin(); }
void DebugOptions::UpgradeBase() { DebugConsoleWrapper::UpgradeBase(); }
void DebugOptions::DowngradeBase() { DebugConsoleWrapper::DowngradeBase(); }
void DebugOptions::UpgradeEnergy() { DebugConsoleWrapper::UpgradeEnergy(); }
void DebugOptions::DowngradeEnergy() { DebugConsoleWrapper::DowngradeEnergy(); }

void DebugOptions::ClearPlayerPrefs() {
    Engine::Log::Info("Clearing the stored preferences (sound, vibration, review prompt).");
    Engine::IO::PreferenceStore::OpenInDataFolder().DeleteAll();
}

void DebugOptions::ClearGameData() {
    Engine::Log::Info("Clearing GameData");
    // Only the disk is cleared: a LocalDB that still holds its record can write it back with its
    // next save, including the one in Dispose. A failed delete is logged and the folders are still
    // removed.
    if (const auto result = Game::DB::LocalDB::Clear(); !result.Ok()) Engine::Log::Error(result.Message());
    static_cast<void>(Game::DB::LocalDB::RemoveDirectories()); // each folder that stays is logged
}

void DebugOptions::AddTo(Engine::Debug::DebugConsole& console) {
    using Button = Engine::Debug::DebugConsole::Button;
    using Number = Engine::Debug::DebugConsole::Number;
    // Binds a member function to this instance. The pointer is captured by value because the
    // parameter is gone by the time the button is pressed.
    const auto button = [&](const char* name, const char* category, void (DebugOptions::*operation)()) {
        console.AddButton(Button{name, category, [this, operation] { (this->*operation)(); }});
    };
    button("GodMode", "Base", &DebugOptions::GodMode);
    // The amount's category really is spelt apart from its buttons'; the console shows two groups.
    console.AddNumber(Number{"Amount", "Coin and Gems", 0, 10000, 10, true, [this] { return double(_amount); },
                             [this](double value) { SetAmount(static_cast<int>(value)); }});
    button("AddCoins", "Coins and Gems", &DebugOptions::AddCoins);
    button("RemoveCoins", "Coins and Gems", &DebugOptions::RemoveCoins);
    button("AddGems", "Coins and Gems", &DebugOptions::AddGems);
    button("RemoveGems", "Coins and Gems", &DebugOptions::RemoveGems);
    // The console exchanges numbers as double, so the setter casts back to int, which drops any
    // fraction: 1.9 would be stored as 1.
    console.AddNumber(Number{"LevelIndex", "Level Management", 1, 2, 1, true, [this] { return double(_levelIndex); },
                             [this](double value) { SetLevelIndex(static_cast<int>(value)); }});
    button("LoadLevel", "Level Management", &DebugOptions::LoadLevel);
    button("CompleteLevel", "Level Management", &DebugOptions::CompleteLevel);
    button("UpgradeBase", "Base", &DebugOptions::UpgradeBase);
    button("DowngradeBase", "Base", &DebugOptions::DowngradeBase);
    button("UpgradeEnergy", "Energy", &DebugOptions::UpgradeEnergy);
    button("DowngradeEnergy", "Energy", &DebugOptions::DowngradeEnergy);
    button("ClearPlayerPrefs", "Utilities", &DebugOptions::ClearPlayerPrefs);
    button("ClearGameData", "Utilities", &DebugOptions::ClearGameData);
    // Goes through SetTimeScale and not straight to the field, so that the running scene changes
    // speed as well.
    console.AddNumber(Number{"TimeScale", "Game Time", 0, 10, 0.25, false, [this] { return double(_timeScale); },
                             [this](double value) { SetTimeScale(static_cast<float>(value)); }});
}
