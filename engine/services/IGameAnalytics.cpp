/*
 * Gives the game-analytics enumerators the lower-case words that the desktop log writes.
 */
#include "engine/services/IGameAnalytics.h"

namespace Engine::Services {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    }
    return "?";
}

// Whatever is not Source reads as "sink"; there is no "?" fallback here.
std::string_view ToString(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

// The argument is ignored because Show is the only action.
std::string_view ToString(AdAction) { return "show"; }

std::string_view ToString(AdType type) {
    switch (type) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::RewardedVideo: return "rewardedVideo";
    }
    return "?";
}

} // namespace Engine::Services
