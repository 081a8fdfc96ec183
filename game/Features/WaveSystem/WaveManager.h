#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/Features/WaveSystem/IWaveManager.h"
#include "game/Features/WaveSystem/Wave.h"

namespace Engine {
class Scene;
}

namespace Game::WaveSystem {

/// Plays the current level's waves one after another: starts a wave, counts its enemies as they
/// go, then starts the next after a pause or declares the level won.
class WaveManager final : public IWaveManager {
public:
    /// The pause between the end of a wave and the start of the next, in scaled seconds.
    static constexpr float kPauseBetweenWaves = 1.0f;

    explicit WaveManager(Engine::Scene& scene) : _scene(scene) {}
    ~WaveManager() override;

    void Initialize() override;
    void SetContext(LevelSystem::Level* level) override;
    void OnLevelStart() override;
    void OnLevelLose() override;
    void Dispose() override;

    /// Zero-based index of the running wave; −1 before the first.
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    int WaveCount() const { return static_cast<int>(_waves.size()); }

private:
    // Every enemy the level starts have spawned whose departure has not been heard yet, with the
    // start it came from. A departure counts toward the running start when one of its own enemies
    // has gone; one of an earlier start's (cleared by a restart, left over from a loss) does not
    // count; one with no enemy gone at all is a kill credited by hand (the developer key K).
    struct Tally {
        struct Spawned {
            Engine::Ref<Features::EnemySystem::Src::EnemyBehaviour> enemy;
            int start = 0;
        };
        enum class Departure { OfThisStart, OfAnEarlierStart, Credited };

        std::vector<Spawned> unheard;
        int start = 0;         // numbers the level starts
        bool counting = false; // from a start until a loss
        Departure TakeOne();
    };

    void StartWave();
    void OnEnemyKilled(glm::vec3 position);
    Engine::Task EndWave(Engine::CancellationToken token);

    Engine::Scene& _scene;
    std::vector<Wave*> _waves;
    int _currentWaveIndex = -1;
    int _killedEnemyCount = 0;
    int _totalEnemyCountInWave = 0;
    std::shared_ptr<Engine::CancellationSource> _cts;
    std::shared_ptr<Tally> _tally = std::make_shared<Tally>();
    bool _subscribed = false;
};

} // namespace Game::WaveSystem
