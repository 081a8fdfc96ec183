#pragma once
#include "engine/services/Services.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::CorvaneSDK::Applovin {

/// A thin wrapper over the ad-mediation service for three ad units (banner, interstitial,
/// rewarded video): it starts the service and reports every paid impression to the analytics
/// log, game analytics and attribution. Disposing it (or destroying it) removes its subscriptions.
class ApplovinManager {
public:
    /// The attribution service's name for revenue that this mediation service paid.
    static constexpr std::string_view kRevenueSource = "applovin_max_sdk";

    ApplovinManager(std::string bannerId, std::string interstitialId, std::string rewardedId,
                    std::shared_ptr<const Engine::Services::Services> services);
    ~ApplovinManager() { Dispose(); }
    ApplovinManager(const ApplovinManager&) = delete;
    ApplovinManager& operator=(const ApplovinManager&) = delete;

    /// Asks the service to start (for every ad unit) and waits for its report.
    void Initialize();
    /// No value until the service reports that it started, then true.
    std::optional<bool> IsInitialized() const { return _isInitialized; }

    void RequestRewardedVideo();
    bool IsRewardedReady();
    void ShowRewarded();

    /// The banner at the bottom centre, on a fully transparent background.
    void CreateBanner();
    void ShowBanner();
    /// Hides the banner, then destroys it.
    void HideBanner();

    void RequestInterstitial();
    bool IsInterstitialReady();
    void ShowInterstitial();

    /// Removes the started subscription, and the revenue subscriptions when the service started.
    /// Harmless to repeat.
    void Dispose();

    /// The "ad_impression" parameters of one paid impression, in their reporting order.
    static std::vector<Engine::Services::AnalyticsParameter>
    CreateImpressionParametersForFirebase(const Engine::Services::AdInfo& adInfo);
    /// Reports an impression's revenue (US dollars) to the attribution service.
    void TrackAdRevenue(double revenue, const std::string& network, const std::string& unit,
                        const std::string& placement);

private:
    void OnSDKInitialized();
    void OnBannerAdRevenuePaidEvent(const std::string& adUnitId, const Engine::Services::AdInfo& adInfo);
    void OnInterstitialAdRevenuePaidEvent(const std::string& adUnitId, const Engine::Services::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const Engine::Services::AdInfo& adInfo);
    void ReportPaidImpression(const Engine::Services::AdInfo& adInfo, Engine::Services::AdType adType);

    Engine::Services::IAdMediation& Ads() const { return *_services->adMediation; }

    std::optional<bool> _isInitialized;
    bool _disposed = false;
    const std::string _bannerId;
    const std::string _interstitialId;
    const std::string _rewardedId;
    std::shared_ptr<const Engine::Services::Services> _services;
};

} // namespace Game::CorvaneSDK::Applovin
