#pragma once

namespace Game::WaveSystem {

/// Picks the lane offsets of the enemies of one row: the middle first for odd rows, then
/// alternating sides outward, never within MIN_DISTANCE of the previous pick.
class WaveElementSpawner {
public:
    static constexpr float X_MULTIPLIER = -2.0f;
    static constexpr float MIN_DISTANCE = 1.0f;

    WaveElementSpawner() = delete;

    /// Starts a row of `elementCount` enemies.
    static void BeginRow(int elementCount) { _totalCalls = elementCount; }
    /// The offset of the next enemy of the row.
    static float GetXPosition();
    /// Ends the row; the last offset is kept, so the next row starts away from it.
    static void Reset() {
        _callCount = 0;
        _totalCalls = 0;
    }

private:
    static inline int _callCount = 0;
    static inline int _totalCalls = 0;
    static inline float _lastXPosition = 0.0f;
};

} // namespace Game::WaveSystem
