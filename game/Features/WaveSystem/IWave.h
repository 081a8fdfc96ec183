#pragma once

namespace Game::WaveSystem {

/// Marks the authored wave assets.
class IWave {
public:
    virtual ~IWave() = default;
};

} // namespace Game::WaveSystem
