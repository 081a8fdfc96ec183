/*
 * Computes lane offsets from the call number within the row and the row's parity: a row of three
 * gives 0, -2, 2 and a row of four gives -1, 1, -3, 3.
 */
#include "game/Features/WaveSystem/WaveElementSpawner.h"

#include <cmath>

namespace Game::WaveSystem {

float WaveElementSpawner::GetXPosition() {
    const int call = ++_callCount;
    float x = static_cast<float>(call) * 0.5f;
    const bool oddRow = _totalCalls % 2 != 0;
    if (oddRow) {
        if (call == 1) return 0.0f;
        if (call % 2 != 0) x = -(x - 0.5f);
    } else if (call % 2 == 0) {
        x = -(x - 0.5f);
    }
    x *= X_MULTIPLIER;
    if (std::fabs(x - _lastXPosition) < MIN_DISTANCE) x += x >= 0.0f ? 1.0f : -1.0f;
    _lastXPosition = x;
    return x;
}

} // namespace Game::WaveSystem
