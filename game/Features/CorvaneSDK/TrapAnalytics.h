#pragma once
#include <cstdint>

namespace Game::CorvaneSDK {

/// The game's analytics events. Each writes its event name to the console, then reports to
/// game analytics and the analytics log through the live CorvaneSDK's services (only the console
/// line when there is no facade). `level` is the current age's number, counted from 1.
class TrapAnalytics {
public:
    TrapAnalytics() = delete;

    /// The player started a level of age `level`.
    static void LevelStart(int level);
    /// The player lost or left a level of age `level`.
    static void LevelFail(int level);
    /// The player evolved from age `level`, paying `coinAmount` gold (0 when the evolve was free).
    static void Evolve(int level, std::int64_t coinAmount);
    /// A rewarded video granted its reward.
    static void RvWatched();
    /// The doubled coins of a level were granted after a rewarded video.
    static void RvWatched_DoubleCoin();
    /// The head-start energy was granted after a rewarded video.
    static void RvWatched_AddGear();
};

} // namespace Game::CorvaneSDK
