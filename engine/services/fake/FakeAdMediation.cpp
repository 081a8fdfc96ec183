/*
 * Plays out scripted ad behaviour. Each call is noted in the journal first, so a call scripted to
 * throw changes no other state. Loads, shows and initialisation then schedule their events through
 * their own delivery, while banner and interstitial calls raise none.
 */
#include "engine/services/fake/FakeAdMediation.h"

namespace Engine::Services {

AdInfo FakeAdMediation::InfoFor(const std::string& adUnitId) {
    return AdInfo{adUnitId, "REWARDED", std::string(kNetworkName), "", kImpressionRevenue};
}

void FakeAdMediation::Initialize() {
    _journal->Record("AdMediation.Initialize");
    initializeDelivery.Schedule(_dispatcher, [this] { SdkInitialized.Raise(); });
}

void FakeAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    _journal->Record("AdMediation.LoadRewardedAd " + adUnitId);
    ++rewardedLoads;
    // The outcome is drawn when the load is requested, not when it is delivered. With
    // `loadOutcomes` {false, true} and `loadsByDefault` true, the first load fails and every later
    // one succeeds.
    bool loads = loadsByDefault;
    if (!loadOutcomes.empty()) {
        loads = loadOutcomes.front();
        loadOutcomes.pop_front();
    }
    loadDelivery.Schedule(_dispatcher, [this, adUnitId, loads] {
        if (loads) {
            // Marked ready before the event, so a handler that asks IsRewardedAdReady gets true.
            readyRewarded.insert(adUnitId);
            RewardedAdLoaded.Raise(adUnitId, InfoFor(adUnitId));
        } else {
            RewardedAdLoadFailed.Raise(adUnitId, AdErrorInfo{204, "no fill"});
        }
    });
}

void FakeAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                     const std::optional<std::string>& customData) {
    _journal->Record("AdMediation.ShowRewardedAd " + adUnitId);
    rewardedShows.emplace_back(placement, customData);
    // A show uses up the ad at once, so another load must succeed before it is ready again.
    // Readiness is not required here; an ad that was never loaded still plays the script.
    readyRewarded.erase(adUnitId);
    // The script is copied at the call, so changing `showScript` afterwards affects later shows
    // only. All its steps run in the same delivery.
    showDelivery.Schedule(_dispatcher, [this, adUnitId, script = showScript] {
        for (FakeShowStep step : script) Play(adUnitId, step);
    });
}

void FakeAdMediation::Play(const std::string& adUnitId, FakeShowStep step) {
    const AdInfo info = InfoFor(adUnitId);
    switch (step) {
    case FakeShowStep::RevenuePaid: RewardedAdRevenuePaid.Raise(adUnitId, info); break;
    case FakeShowStep::Reward: RewardedAdReceivedReward.Raise(adUnitId, AdReward{"reward", 1}, info); break;
    case FakeShowStep::Hidden: RewardedAdHidden.Raise(adUnitId, info); break;
    case FakeShowStep::DisplayFailed:
        RewardedAdDisplayFailed.Raise(adUnitId, AdErrorInfo{-1, "display failed"}, info);
        break;
    }
}

void FakeAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color32 color) {
    _journal->Record("AdMediation.SetBannerBackgroundColor " + adUnitId);
    bannerBackground = color;
}

void FakeAdMediation::ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>&,
                                       const std::optional<std::string>&) {
    _journal->Record("AdMediation.ShowInterstitial " + adUnitId);
}

} // namespace Engine::Services
