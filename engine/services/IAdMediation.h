#pragma once
#include "engine/core/Event.h"
#include "engine/math/Color32.h"

#include <optional>
#include <string>

namespace Engine::Services {

/// What the mediation service tells about one ad: its unit, format, the network that served it,
/// the placement it was shown for and what it earned (US dollars).
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;

    bool operator==(const AdInfo&) const = default;
};

/// Why an ad could not be loaded or shown.
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

/// What a rewarded video grants, as the mediation service's dashboard configures it.
struct AdReward {
    std::string label;
    int amount = 0;
};

/// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter };

/// The ad-mediation service. Every event is raised on the main thread, never from inside the call
/// that caused it; handlers receive the ad-unit identifier first.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// Starts the service for every ad unit; SdkInitialized follows.
    virtual void Initialize() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                const std::optional<std::string>& customData) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color32 color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                  const std::optional<std::string>& customData) = 0;

    /// The service is ready to load ads.
    Event<> SdkInitialized;

    Event<const std::string&, const AdInfo&> RewardedAdLoaded;
    Event<const std::string&, const AdErrorInfo&> RewardedAdLoadFailed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> RewardedAdDisplayFailed;
    /// The video was closed, watched to its end or not.
    Event<const std::string&, const AdInfo&> RewardedAdHidden;
    Event<const std::string&, const AdReward&, const AdInfo&> RewardedAdReceivedReward;

    /// An impression was paid for.
    Event<const std::string&, const AdInfo&> BannerAdRevenuePaid;
    Event<const std::string&, const AdInfo&> InterstitialAdRevenuePaid;
    Event<const std::string&, const AdInfo&> RewardedAdRevenuePaid;
};

} // namespace Engine::Services
