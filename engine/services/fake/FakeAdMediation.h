#pragma once
#include "engine/services/IAdMediation.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <deque>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace Engine::Services {

/// What a fake rewarded video does once shown, one step after another.
enum class FakeShowStep { RevenuePaid, Reward, Hidden, DisplayFailed };

/// A scriptable ad-mediation service. Loads succeed or fail as `loadOutcomes` says (then as
/// `loadsByDefault`), a shown video plays `showScript`, each at its delivery; a test may also raise
/// any of the events itself, in any order, since it runs on the main thread.
class FakeAdMediation final : public IAdMediation {
public:
    /// The network name every fake ad carries, and what a fake impression earns.
    static constexpr std::string_view kNetworkName = "Fake Network";
    static constexpr double kImpressionRevenue = 0.25;

    FakeAdMediation(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override { return readyRewarded.contains(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition) override {
        _journal->Record("AdMediation.CreateBanner " + adUnitId);
    }
    void SetBannerBackgroundColor(const std::string& adUnitId, Color32 color) override;
    void ShowBanner(const std::string& adUnitId) override { _journal->Record("AdMediation.ShowBanner " + adUnitId); }
    void HideBanner(const std::string& adUnitId) override { _journal->Record("AdMediation.HideBanner " + adUnitId); }
    void DestroyBanner(const std::string& adUnitId) override {
        _journal->Record("AdMediation.DestroyBanner " + adUnitId);
    }

    void LoadInterstitial(const std::string& adUnitId) override {
        _journal->Record("AdMediation.LoadInterstitial " + adUnitId);
    }
    bool IsInterstitialReady(const std::string& adUnitId) override { return readyInterstitials.contains(adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                          const std::optional<std::string>& customData) override;

    /// The ad information the fake reports for `adUnitId`.
    static AdInfo InfoFor(const std::string& adUnitId);

    FakeDelivery initializeDelivery;
    std::deque<bool> loadOutcomes;
    bool loadsByDefault = true;
    FakeDelivery loadDelivery;
    std::vector<FakeShowStep> showScript{FakeShowStep::Reward, FakeShowStep::Hidden};
    FakeDelivery showDelivery;

    std::set<std::string, std::less<>> readyRewarded;
    std::set<std::string, std::less<>> readyInterstitials;
    int rewardedLoads = 0;
    /// The placement and custom data of every rewarded show, in order.
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> rewardedShows;
    std::optional<Color32> bannerBackground;

private:
    void Play(const std::string& adUnitId, FakeShowStep step);

    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
