#pragma once

namespace Engine {
class Scene;
}

namespace Game::DevelopmentSystem {

/// The developer console's way into the game. Every operation does nothing unless the game was
/// built in development mode; each goes through the operation or event of the feature it touches.
class DebugConsoleWrapper {
public:
    DebugConsoleWrapper() = delete;

    /// Starts the console over `scene` (first thing at start-up).
    static void Init(Engine::Scene& scene);
    /// `scene` is being shut down: from now on the console's operations no longer reach it.
    static void Leave(Engine::Scene& scene);
    /// The scene the console acts on; null before Init or outside development mode.
    static Engine::Scene* ActiveScene();

    static void AddCoins(int amount);
    static void RemoveCoins(int amount);
    static void AddGems(int amount);
    static void RemoveGems(int amount);
    static void UpgradeBase();
    static void DowngradeBase();
    static void UpgradeEnergy();
    static void DowngradeEnergy();
    static void LoadLevel(int timelineIndex, int level);
    static void GodMode();
};

} // namespace Game::DevelopmentSystem
