/*
 * Offers banner, interstitial and rewarded ads through one ad service, passing each call on with
 * the unit id stored for that format. Its other job is revenue: once the SDK reports that it is
 * initialised, a handler per format is attached, and all of them end in one method that reports
 * the paid impression to three services. Dispose undoes the subscriptions according to how far
 * this got.
 */
#include "game/Features/CorvaneSDK/Applovin/ApplovinManager.h"

namespace Game::CorvaneSDK::Applovin {

using Engine::Services::AdInfo;
using Engine::Services::AdType;
using Engine::Services::AnalyticsParameter;

// Sharing ownership of the services keeps them alive for as long as this object exists, which the
// revenue handlers rely on.
ApplovinManager::ApplovinManager(std::string bannerId, std::string interstitialId, std::string rewardedId,
                                 std::shared_ptr<const Engine::Services::Services> services)
    : _bannerId(std::move(bannerId)),
      _interstitialId(std::move(interstitialId)),
      _rewardedId(std::move(rewardedId)),
      _services(std::move(services)) {}

void ApplovinManager::Initialize() {
    Ads().Initialize();
    Ads().SdkInitialized.Subscribe(this, &ApplovinManager::OnSDKInitialized);
}

void ApplovinManager::OnSDKInitialized() {
    Ads().BannerAdRevenuePaid.Subscribe(this, &ApplovinManager::OnBannerAdRevenuePaidEvent);
    Ads().InterstitialAdRevenuePaid.Subscribe(this, &ApplovinManager::OnInterstitialAdRevenuePaidEvent);
    Ads().RewardedAdRevenuePaid.Subscribe(this, &ApplovinManager::OnRewardedAdRevenuePaidEvent);
    // Records that the revenue handlers are attached; Dispose reads it to know whether there are
    // any to remove.
    _isInitialized = true;
}

// A repeated call does nothing. If the SDK never reported ready, the flag is unset or false and
// only the first subscription has to go.
void ApplovinManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Ads().SdkInitialized.Unsubscribe(this, &ApplovinManager::OnSDKInitialized);
    if (!_isInitialized.value_or(false)) return;
    Ads().BannerAdRevenuePaid.Unsubscribe(this, &ApplovinManager::OnBannerAdRevenuePaidEvent);
    Ads().InterstitialAdRevenuePaid.Unsubscribe(this, &ApplovinManager::OnInterstitialAdRevenuePaidEvent);
    Ads().RewardedAdRevenuePaid.Unsubscribe(this, &ApplovinManager::OnRewardedAdRevenuePaidEvent);
}

// Loading, checking and showing are separate steps, and showing does not load a successor, so
// callers request again for each further ad. The interstitial calls work the same way.
void ApplovinManager::RequestRewardedVideo() { Ads().LoadRewardedAd(_rewardedId); }
bool ApplovinManager::IsRewardedReady() { return Ads().IsRewardedAdReady(_rewardedId); }
void ApplovinManager::ShowRewarded() { Ads().ShowRewardedAd(_rewardedId, std::nullopt, std::nullopt); }

void ApplovinManager::CreateBanner() {
    Ads().CreateBanner(_bannerId, Engine::Services::BannerPosition::BottomCenter);
    // Alpha 0 makes the area behind the banner transparent.
    Ads().SetBannerBackgroundColor(_bannerId, Engine::Color32{0, 0, 0, 0});
}
void ApplovinManager::ShowBanner() { Ads().ShowBanner(_bannerId); }
// The banner is destroyed as well as hidden, so CreateBanner has to run again before the next
// ShowBanner.
void ApplovinManager::HideBanner() {
    Ads().HideBanner(_bannerId);
    Ads().DestroyBanner(_bannerId);
}

void ApplovinManager::RequestInterstitial() { Ads().LoadInterstitial(_interstitialId); }
bool ApplovinManager::IsInterstitialReady() { return Ads().IsInterstitialReady(_interstitialId); }
void ApplovinManager::ShowInterstitial() { Ads().ShowInterstitial(_interstitialId, std::nullopt, std::nullopt); }

// The three handlers differ only in the ad type they add. The string argument is ignored, since
// the reports take the unit id from adInfo.
void ApplovinManager::OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    ReportPaidImpression(adInfo, AdType::Banner);
}
void ApplovinManager::OnInterstitialAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    ReportPaidImpression(adInfo, AdType::Interstitial);
}
void ApplovinManager::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    ReportPaidImpression(adInfo, AdType::RewardedVideo);
}

// An impression paying 0.02 goes out three times: as an analytics event with value 0.02, as a
// shown ad without an amount, and as 0.02 of attributed revenue.
void ApplovinManager::ReportPaidImpression(const AdInfo& adInfo, AdType adType) {
    _services->analyticsLog->LogEvent("ad_impression", CreateImpressionParametersForFirebase(adInfo));
    _services->gameAnalytics->AddAdEvent(Engine::Services::AdEvent{Engine::Services::AdAction::Show, adType,
                                                                   adInfo.networkName, adInfo.adUnitIdentifier});
    TrackAdRevenue(adInfo.revenue, adInfo.networkName, adInfo.adUnitIdentifier, adInfo.placement);
}

// Firebase needs `currency` beside `value` to count the event as revenue, and the amount stays a
// number rather than text. AppLovin reports revenue in US dollars, hence the fixed code.
std::vector<AnalyticsParameter> ApplovinManager::CreateImpressionParametersForFirebase(const AdInfo& adInfo) {
    return {
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adInfo.adUnitIdentifier},
        {"ad_format", adInfo.adFormat},
        {"value", adInfo.revenue},
        {"currency", std::string("USD")},
    };
}

// The currency has to match the one in the analytics parameters, because both reports carry the
// same unconverted amount.
void ApplovinManager::TrackAdRevenue(double revenue, const std::string& network, const std::string& unit,
                                     const std::string& placement) {
    _services->attribution->TrackAdRevenue(
        Engine::Services::AdRevenue{std::string(kRevenueSource), revenue, "USD", network, unit, placement});
}

} // namespace Game::CorvaneSDK::Applovin
