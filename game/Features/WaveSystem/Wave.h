#pragma once
#include <vector>

#include "engine/serialization/DataAsset.h"
#include "engine/serialization/TypeBuilder.h"
#include "game/Features/WaveSystem/IWave.h"
#include "game/Features/WaveSystem/WaveElementGroup.h"

namespace Game::WaveSystem {

/// One wave of a level: its rows in spawning order and the waits around them, in seconds.
class Wave : public Engine::Serialization::DataAsset, public IWave {
public:
    std::vector<WaveElementGroup> WaveElementGroups;
    /// Entry i is the wait after row i has spawned; one entry per row at least.
    std::vector<float> delayPerRow = std::vector<float>(10, 0.2f);
    /// The wait between the start of the wave and its first row.
    float _startDelay = 0.25f;

    static void Describe(Engine::Serialization::TypeBuilder<Wave>& type) {
        type.Field("WaveElementGroups", &Wave::WaveElementGroups);
        type.Field("delayPerRow", &Wave::delayPerRow);
        type.Field("_startDelay", &Wave::_startDelay).Min(0);
    }
};

} // namespace Game::WaveSystem
