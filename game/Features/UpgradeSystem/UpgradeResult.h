#pragma once

namespace Game::UpgradeSystem {

/// How a purchase of the upgrade rules ended; reported beside its true/false answer.
enum class UpgradeResult {
    /// The operation was carried out.
    Success = 0,
    /// The gold balance is below the price (the coin offers popup has been opened).
    InsufficientCoins = 1,
    /// The energy count is below the trap's energy price.
    InsufficientEnergy = 2,
    /// The thing is at its top authored level.
    LevelMaxed = 3,
    /// The operation cannot be done: a downgrade at level 0, an unlock of an unlocked trap, a trap
    /// that is gone, or a change whose progress file could not be saved (undone).
    Error = 4,
};

/// Reports `result` through a purchase's out parameter and gives the purchase's answer: whether
/// it is Success.
inline bool Report(UpgradeResult& upgradeResult, UpgradeResult result) {
    upgradeResult = result;
    return result == UpgradeResult::Success;
}

} // namespace Game::UpgradeSystem
