#pragma once

namespace Engine::Debug {
class DebugConsole;
}

/// The developer console's options: an amount for the coin and gem buttons, the level to load,
/// the time scale, and the buttons that use them. One instance for the process.
class DebugOptions {
public:
    static DebugOptions& Instance();

    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    /// The level to load, counted from 1.
    int LevelIndex() const { return _levelIndex; }
    void SetLevelIndex(int levelIndex) { _levelIndex = levelIndex; }
    float TimeScale() const { return _timeScale; }
    /// Stores the value and sets the game's time scale to it.
    void SetTimeScale(float timeScale);

    void GodMode();
    void AddCoins();
    void RemoveCoins();
    void AddGems();
    void RemoveGems();
    void LoadLevel();
    void CompleteLevel();
    void UpgradeBase();
    void DowngradeBase();
    void UpgradeEnergy();
    void DowngradeEnergy();
    void ClearPlayerPrefs();
    void ClearGameData();

    /// Shows every option in `console`, in declared order, under its category.
    void AddTo(Engine::Debug::DebugConsole& console);

private:
    int _amount = 10;
    int _levelIndex = 1;
    float _timeScale = 1.0f;
};
