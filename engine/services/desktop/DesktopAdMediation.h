#pragma once
#include "engine/services/IAdMediation.h"
#include "engine/services/MainThreadDispatcher.h"

#include <set>
#include <string_view>

namespace Engine::Services {

/// Ad mediation on the desktop. A rewarded video is a timed overlay: it ends as watched after
/// `videoSeconds` of real time, or sooner when the player watches it out or closes it (the
/// overlay, DesktopAdOverlay, draws it from this state and forwards the player's choice). How the
/// next video ends can also be decided ahead, as a script does. Ads load after `loadSeconds`;
/// banners and interstitials only note what is asked in the log.
class DesktopAdMediation final : public IAdMediation {
public:
    /// How a rewarded video decided ahead ends: watched to its end or closed early as soon as it
    /// shows, or failing to show (the loaded video stays loaded).
    enum class VideoEnding { Watched, Closed, DisplayFailed };

    struct Timing {
        float loadSeconds = 1.0f;
        float videoSeconds = 5.0f;
    };
    /// The network name the simulated impressions carry, and what each earns (US dollars).
    static constexpr std::string_view kNetworkName = "Desktop Simulator";
    static constexpr double kImpressionRevenue = 0.01;

    DesktopAdMediation(TaskScheduler& tasks, Timing timing);

    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override { return _readyRewarded.contains(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color32 color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) override { return _readyInterstitials.contains(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                          const std::optional<std::string>& customData) override;

    /// Whether a rewarded video is on screen.
    bool IsShowingRewarded() const { return _showing.has_value(); }
    /// The video's length in seconds, for the overlay's countdown.
    float VideoSeconds() const { return _timing.videoSeconds; }
    /// The player watched the showing video to its end: its reward, then its close. No video, no effect.
    void WatchRewardedVideo();
    /// The player closed the showing video early: its close only, no reward. No video, no effect.
    void CloseRewardedVideo();
    /// The next rewarded video asked for ends as `ending` says, once.
    void SetNextVideoEnding(VideoEnding ending) { _nextEnding = ending; }
    /// How many rewarded videos have been shown: tells one showing video from the next.
    int VideosShown() const { return _videosShown; }

private:
    AdInfo InfoFor(const std::string& adUnitId, std::string_view format,
                   const std::optional<std::string>& placement) const;
    void EndRewardedVideo(bool watched);

    MainThreadDispatcher _dispatcher;
    Timing _timing;
    std::set<std::string, std::less<>> _loadingRewarded;
    std::set<std::string, std::less<>> _readyRewarded;
    std::set<std::string, std::less<>> _readyInterstitials;
    std::optional<AdInfo> _showing;
    std::optional<VideoEnding> _nextEnding;
    int _videosShown = 0;
    // Bumped whenever a video ends, so that the countdown of an ended video does nothing.
    int _videoGeneration = 0;
};

} // namespace Engine::Services
