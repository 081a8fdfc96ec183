/*
 * Simulates ad mediation without a network: loads finish after a set delay, and shows succeed only
 * for units that finished loading. Answers to loads and shows go through the dispatcher, so they
 * arrive after the call has returned. At most one rewarded video shows at a time; it ends by a
 * preset ending, by its timer, or by a direct call to watch or close it, and all of these meet in
 * EndRewardedVideo.
 */
#include "engine/services/desktop/DesktopAdMediation.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine::Services {
namespace {
constexpr std::string_view kRewardedFormat = "REWARDED";
constexpr std::string_view kInterstitialFormat = "INTER";
} // namespace

DesktopAdMediation::DesktopAdMediation(TaskScheduler& tasks, Timing timing) : _dispatcher(tasks), _timing(timing) {}

AdInfo DesktopAdMediation::InfoFor(const std::string& adUnitId, std::string_view format,
                                   const std::optional<std::string>& placement) const {
    return AdInfo{adUnitId, std::string(format), std::string(kNetworkName), placement.value_or(""), kImpressionRevenue};
}

void DesktopAdMediation::Initialize() {
    _dispatcher.Post([this] { SdkInitialized.Raise(); });
}

void DesktopAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    if (!_loadingRewarded.insert(adUnitId).second) return; // one load at a time per unit
    _dispatcher.PostAfterSeconds(
        [this, adUnitId] {
            // The unit leaves the loading set before the event is raised, so a handler may start
            // another load at once.
            _loadingRewarded.erase(adUnitId);
            _readyRewarded.insert(adUnitId);
            RewardedAdLoaded.Raise(adUnitId, InfoFor(adUnitId, kRewardedFormat, std::nullopt));
        },
        _timing.loadSeconds);
}

void DesktopAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                        const std::optional<std::string>&) {
    const AdInfo info = InfoFor(adUnitId, kRewardedFormat, placement);
    // The preset ending is used up by this call even when the show is refused for another reason.
    const std::optional<VideoEnding> ending = std::exchange(_nextEnding, std::nullopt);
    // The first matching problem wins. A refused show returns before the ready mark is erased, so
    // a loaded unit stays loaded and can be shown again.
    const char* problem = _showing                              ? "another video is showing"
                          : !_readyRewarded.contains(adUnitId)  ? "no rewarded video is loaded"
                          : ending == VideoEnding::DisplayFailed ? "the video was set to fail to show"
                                                                 : nullptr;
    if (problem) {
        const AdErrorInfo error{-1, problem};
        _dispatcher.Post([this, adUnitId, error, info] { RewardedAdDisplayFailed.Raise(adUnitId, error, info); });
        return;
    }
    _readyRewarded.erase(adUnitId);
    _showing = info;
    ++_videosShown;
    Log::Info("Ad simulator: a rewarded video of \"" + adUnitId + "\" is showing; it ends in " +
              std::to_string(static_cast<int>(_timing.videoSeconds)) + " s unless it is watched out or closed sooner.");
    _dispatcher.Post([this, adUnitId, info] { RewardedAdRevenuePaid.Raise(adUnitId, info); });
    // Ties the pending ending to this video. If it starts at generation 3 and is closed early, the
    // counter becomes 4; its timer still holds 3 and does nothing, even if another video is
    // showing by then.
    const int generation = _videoGeneration;
    if (ending) {
        _dispatcher.Post([this, generation, watched = *ending == VideoEnding::Watched] {
            if (generation == _videoGeneration) EndRewardedVideo(watched);
        });
        return;
    }
    _dispatcher.PostAfterSeconds(
        [this, generation] {
            if (generation == _videoGeneration) EndRewardedVideo(true);
        },
        _timing.videoSeconds);
}

void DesktopAdMediation::WatchRewardedVideo() {
    if (_showing) EndRewardedVideo(true);
}

void DesktopAdMediation::CloseRewardedVideo() {
    if (_showing) EndRewardedVideo(false);
}

// Needs a video to be showing, which callers ensure by testing _showing or the generation. The
// state is copied and cleared before any event is raised, so a handler may show the next loaded
// video. The reward comes before the hidden event, so by the time a listener hears of the closing
// it already knows whether a reward was granted.
void DesktopAdMediation::EndRewardedVideo(bool watched) {
    const AdInfo info = *_showing;
    _showing.reset();
    ++_videoGeneration;
    Log::Info(watched ? "Ad simulator: the rewarded video was watched to its end."
                      : "Ad simulator: the rewarded video was closed early; it grants nothing.");
    if (watched) RewardedAdReceivedReward.Raise(info.adUnitIdentifier, AdReward{"reward", 1}, info);
    RewardedAdHidden.Raise(info.adUnitIdentifier, info);
}

void DesktopAdMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    Log::Info("Ad simulator: banner \"" + adUnitId + "\" created at the bottom centre.");
}

void DesktopAdMediation::SetBannerBackgroundColor(const std::string&, Color32) {}

void DesktopAdMediation::ShowBanner(const std::string& adUnitId) {
    Log::Info("Ad simulator: banner \"" + adUnitId + "\" shown.");
}

void DesktopAdMediation::HideBanner(const std::string& adUnitId) {
    Log::Info("Ad simulator: banner \"" + adUnitId + "\" hidden.");
}

void DesktopAdMediation::DestroyBanner(const std::string& adUnitId) {
    Log::Info("Ad simulator: banner \"" + adUnitId + "\" destroyed.");
}

void DesktopAdMediation::LoadInterstitial(const std::string& adUnitId) {
    // Unlike rewarded loads, repeated requests are not filtered; the set still holds the unit
    // once, and no event is raised.
    _dispatcher.PostAfterSeconds([this, adUnitId] { _readyInterstitials.insert(adUnitId); }, _timing.loadSeconds);
}

void DesktopAdMediation::ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                          const std::optional<std::string>&) {
    // Erasing both tests and uses up the loaded ad: it returns 0 for a unit that is not ready, and
    // the show then ends without an event.
    if (!_readyInterstitials.erase(adUnitId)) return;
    Log::Info("Ad simulator: interstitial \"" + adUnitId + "\" shown and closed.");
    const AdInfo info = InfoFor(adUnitId, kInterstitialFormat, placement);
    _dispatcher.Post([this, adUnitId, info] { InterstitialAdRevenuePaid.Raise(adUnitId, info); });
}

} // namespace Engine::Services
