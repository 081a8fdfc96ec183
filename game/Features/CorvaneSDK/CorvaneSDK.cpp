/*
 * Starts the game's outside services one after another and then serves rewarded videos to callers.
 * Start launches a coroutine chain: dependency check and remote values, then attribution, then
 * ads; a step that throws or runs out of time is logged and the chain moves on. Once the ad
 * service has started, its events arrive at the OnRwAd handlers, which update the load state, run
 * the public callback fields and request the next video. ShowRw with callbacks builds on those
 * fields, using a caller number and a shared flag to settle each video once. Cancelling _lifetime
 * ends the waits.
 */
#include "game/Features/CorvaneSDK/CorvaneSDK.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Features/CorvaneSDK/CurrentExceptionMessage.h"
#include "game/Features/CorvaneSDK/TrapAnalytics.h"

#include <utility>

namespace Game::CorvaneSDK {
namespace {

using Engine::Log;
using Engine::Services::AdErrorInfo;
using Engine::Services::AdInfo;
using Engine::Services::AdReward;

// The cast drops the decimals std::to_string would print for a float: 10.0f reads "10 s". A limit
// of 2.5 would read "2 s".
const std::string kTimeout = std::to_string(static_cast<int>(CorvaneSDK::kWaitTimeoutSeconds)) + " s";

/// Runs a caller's callback when set. A copy runs, because callers clear the field from inside
/// their own callback, which would destroy the action while it runs.
void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    const std::function<void()> running = callback;
    running();
}

} // namespace

// The settings are copied field by field, so they need not outlive this call; the services and the
// container stay shared.
CorvaneSDK::CorvaneSDK(std::shared_ptr<const Engine::Services::Services> services, const CorvaneSDKSettings& settings,
                       std::shared_ptr<Firebase::RemoteDataContainer> remoteDataContainer)
    : _services(std::move(services)),
      _remoteDataContainer(std::move(remoteDataContainer)),
      _androidToken(settings.androidToken),
      _iosToken(settings.iosToken),
      _adjustEnvrionment(settings.adjustEnvironment),
      _adjustLogLevel(settings.adjustLogLevel),
      _androidBannerAdUnitId(settings.androidBannerAdUnitId),
      _iosBannerAdUnitId(settings.iosBannerAdUnitId),
      _androidInterstitialAdUnitId(settings.androidInterstitialAdUnitId),
      _iosInterstitialAdUnitId(settings.iosInterstitialAdUnitId),
      _androidRewardedAdUnitId(settings.androidRewardedAdUnitId),
      _iosRewardedAdUnitId(settings.iosRewardedAdUnitId) {}

// Success and timeout end this wait alike, so callers test the condition again afterwards. The
// deadline is fixed at the call, giving each wait its own 10 s: one begun at 3.0 ends by about
// 13.0. Three such waits in SetFirebase and one in SetApplovin bound the chain at roughly 40 s.
template <class Condition>
auto CorvaneSDK::WaitAtMostTimeout(Condition condition) {
    const Engine::Time* time = &GetTime();
    const double deadline = time->UnscaledSinceStart() + kWaitTimeoutSeconds;
    return GetTasks().WaitUntil(
        [condition, time, deadline] { return condition() || time->UnscaledSinceStart() >= deadline; },
        _lifetime.Token());
}

// Guards only what runs inside the action itself, not work that finishes later. Whatever the
// action assigned before it threw stays assigned.
template <class Action>
bool CorvaneSDK::RunStep(const char* step, Action action) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Error("CorvaneSDK: " + std::string(step) + " failed: " + CurrentExceptionMessage() +
                   ". Start-up goes on with the next step.");
        return false;
    }
}

void CorvaneSDK::Awake() {
    if (CorvaneSDK* live = Instance(); live && live != this) {
        // Destroyed before it starts: the first facade, its services and its flag stay as they are.
        Engine::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    RunStep("the social SDK's activation", [this] {
        // The SDK runs its own callback and drops it if it goes first, so a plain pointer is safe.
        Engine::Services::ISocialSdk* social = _services->socialSdk.get();
        if (social->IsInitialized())
            social->ActivateApp();
        else
            social->Init([social] { social->ActivateApp(); });
    });
}

void CorvaneSDK::Start() { InitAsync(); }

void CorvaneSDK::OnDestroy() {
    // Cancelled first, because the pending waits hold conditions that read this object.
    _lifetime.Cancel();
    // Still null in a facade that never reached the ads step, such as a duplicate removed in
    // Awake.
    if (!_applovinManager) return;
    _applovinManager->Dispose();
    UnsubscribeRwHandlers();
}

Engine::Task CorvaneSDK::InitAsync() {
    co_await SetFirebase();
    // SetAdjust has no guard of its own, unlike the two coroutines, which wrap their own
    // synchronous parts.
    RunStep("SetAdjust", [this] { SetAdjust(); });
    co_await SetApplovin();
    // Set last, so code polling IsReady finds the remote values already settled, fetched or
    // authored.
    IsInitialized = true;
}

Engine::Task CorvaneSDK::SetFirebase() {
    const bool checking = RunStep("SetFirebase", [this] {
        _firebaseManager = std::make_shared<Firebase::FirebaseManager>(_services);
        _firebaseManager->Initialize();
    });
    if (checking) {
        co_await WaitAtMostTimeout([this] { return _firebaseManager->IsInitialized(); });
        if (_firebaseManager->IsInitialized())
            Log::Info("Firebase Manager initialized.");
        else
            Log::Warning("CorvaneSDK: the dependency check did not end within " + kTimeout +
                         "; start-up goes on without it.");
    }

    // The fetch is tried even when the dependency check threw or timed out.
    const bool fetching = RunStep("SetFirebase", [this] {
        _remoteConfigManager = std::make_shared<Firebase::RemoteConfigManager>(_remoteDataContainer, _services);
        _remoteConfigManager->FetchDataAsync();
    });
    if (fetching) {
        co_await WaitAtMostTimeout([this] { return _remoteConfigManager->IsInitialized(); });
        // A fetch that has reported back may not have copied its values yet, so a second wait
        // follows with a fresh limit: a report after 4 s leaves the copy until about 14 s.
        if (_remoteConfigManager->IsInitialized())
            co_await WaitAtMostTimeout(
                [this] { return _remoteConfigManager->IsDataFetched() || _remoteConfigManager->HasFailed(); });
        if (_remoteConfigManager->IsDataFetched()) {
            Log::Info("Remote Config Manager Initialized.");
            co_return;
        }
        // Reached without a failure only when one of the waits ran out. The fetch is then still
        // open, and a late answer would change values after readers had taken them.
        if (!_remoteConfigManager->HasFailed()) {
            _remoteConfigManager->Abandon();
            Log::Warning("CorvaneSDK: the remote configuration did not answer within " + kTimeout + ".");
        }
    }
    Log::Warning("CorvaneSDK: start-up goes on with the authored remote values.");
}

void CorvaneSDK::SetAdjust() {
    // Any platform other than IPhone takes the Android token; GetPlatformSpecificId makes the same
    // choice for the ad units.
    const bool iPhone = _services->platform == Engine::Services::Platform::IPhone;
    _services->attribution->Start(
        Engine::Services::AttributionConfig{iPhone ? _iosToken : _androidToken, _adjustEnvrionment, _adjustLogLevel});
}

Engine::Task CorvaneSDK::SetApplovin() {
    const bool starting = RunStep("SetApplovin", [this] {
        const std::string& bannerId = GetPlatformSpecificId(_androidBannerAdUnitId, _iosBannerAdUnitId);
        const std::string& interstitialId =
            GetPlatformSpecificId(_androidInterstitialAdUnitId, _iosInterstitialAdUnitId);
        const std::string& rewardedId = GetPlatformSpecificId(_androidRewardedAdUnitId, _iosRewardedAdUnitId);
        _applovinManager = std::make_unique<Applovin::ApplovinManager>(bannerId, interstitialId, rewardedId, _services);
        _applovinManager->Initialize();
    });
    if (!starting) co_return;
    co_await WaitAtMostTimeout([this] { return IsApplovinInitialized(); });
    if (IsApplovinInitialized()) {
        FinishAdsStep();
        co_return;
    }
    Log::Warning("CorvaneSDK: the ad-mediation service did not report that it started within " + kTimeout +
                 "; start-up goes on, and rewarded videos load once it does.");
    // Not awaited, so the chain can end while this goes on waiting without a deadline. Only one of
    // the two paths reaches FinishAdsStep, which keeps the handlers from being subscribed twice.
    FinishAdsStepWhenInitialized();
}

Engine::Task CorvaneSDK::FinishAdsStepWhenInitialized() {
    co_await GetTasks().WaitUntil([this] { return IsApplovinInitialized(); }, _lifetime.Token());
    FinishAdsStep();
}

void CorvaneSDK::FinishAdsStep() {
    // Subscribed before the first request, so that its answer finds the handlers in place.
    SubscribeRwHandlers();
    RunStep("SetApplovin", [this] { _applovinManager->RequestRewardedVideo(); });
}

// No value yet and a reported false both count as not started. Needs _applovinManager to be set.
bool CorvaneSDK::IsApplovinInitialized() const { return _applovinManager->IsInitialized().value_or(false); }

// Returns a reference to one of its arguments, so pass strings that outlive the result, as the
// members do.
const std::string& CorvaneSDK::GetPlatformSpecificId(const std::string& androidId, const std::string& iosId) const {
    return _services->platform == Engine::Services::Platform::IPhone ? iosId : androidId;
}

void CorvaneSDK::RequestRw() {
    if (_applovinManager) _applovinManager->RequestRewardedVideo();
}

bool CorvaneSDK::IsRwReady() { return _applovinManager && _applovinManager->IsRewardedReady(); }

void CorvaneSDK::ShowRw() {
    if (_applovinManager) _applovinManager->ShowRewarded();
}

// Both callbacks and the delayed end share `ended`; whichever sets it first decides the outcome
// and the other does nothing. If the video closes in frame 100 and its reward comes before the
// wait resumes in frame 101, onReward runs and onEnded does not.
void CorvaneSDK::ShowRw(std::function<void()> onReward, std::function<void()> onEnded) {
    const int caller = ++_rwCaller;
    auto ended = std::make_shared<bool>(false);
    OnRwAdReward = [this, caller, ended, onReward = std::move(onReward)] {
        if (std::exchange(*ended, true)) return;
        // Released before onReward runs, so that callbacks set from inside it are not wiped
        // afterwards.
        ReleaseRwCallbacks(caller);
        if (onReward) onReward();
    };
    OnRwAdShown = [this, caller, ended, onEnded = std::move(onEnded)] {
        if (*ended) return;
        // Only the close callback is cleared here; OnRwAdReward stays set to catch a reward that
        // follows the close.
        if (_rwCaller == caller) OnRwAdShown = nullptr;
        EndUnrewardedAfterThisFrame(caller, ended, onEnded);
    };
    ShowRw();
}

// The parameters are taken by value because they must survive the suspension, after the callback
// that passed them is gone.
Engine::Task CorvaneSDK::EndUnrewardedAfterThisFrame(int caller, std::shared_ptr<bool> ended,
                                                     std::function<void()> onEnded) {
    // Some services send a watched video's reward just after its close: within the frame it counts.
    co_await GetTasks().NextFrame(_lifetime.Token());
    if (std::exchange(*ended, true)) co_return;
    ReleaseRwCallbacks(caller);
    if (onEnded) onEnded();
}

void CorvaneSDK::ReleaseRwCallbacks(int caller) {
    if (_rwCaller != caller) return; // a later caller owns them now
    OnRwAdReward = nullptr;
    OnRwAdShown = nullptr;
}

void CorvaneSDK::SubscribeRwHandlers() {
    Engine::Services::IAdMediation& ads = *_services->adMediation;
    ads.RewardedAdLoaded.Subscribe(this, &CorvaneSDK::OnRwAdLoaded);
    ads.RewardedAdLoadFailed.Subscribe(this, &CorvaneSDK::OnRwAdLoadFailed);
    ads.RewardedAdDisplayFailed.Subscribe(this, &CorvaneSDK::OnRwAdDisplayFailed);
    ads.RewardedAdHidden.Subscribe(this, &CorvaneSDK::OnRwAdHidden);
    ads.RewardedAdReceivedReward.Subscribe(this, &CorvaneSDK::OnRwAdReceivedReward);
}

// Mirrors SubscribeRwHandlers entry by entry; a handler added there belongs here too, or the
// shared ad service would keep a pointer to a destroyed facade.
void CorvaneSDK::UnsubscribeRwHandlers() {
    Engine::Services::IAdMediation& ads = *_services->adMediation;
    ads.RewardedAdLoaded.Unsubscribe(this, &CorvaneSDK::OnRwAdLoaded);
    ads.RewardedAdLoadFailed.Unsubscribe(this, &CorvaneSDK::OnRwAdLoadFailed);
    ads.RewardedAdDisplayFailed.Unsubscribe(this, &CorvaneSDK::OnRwAdDisplayFailed);
    ads.RewardedAdHidden.Unsubscribe(this, &CorvaneSDK::OnRwAdHidden);
    ads.RewardedAdReceivedReward.Unsubscribe(this, &CorvaneSDK::OnRwAdReceivedReward);
}

void CorvaneSDK::OnRwAdLoaded(const std::string&, const AdInfo&) {
    _rwLoadTryout = 0;
    IsRwAdReady = true;
    Invoke(OnRwAdReady);
}

void CorvaneSDK::OnRwAdLoadFailed(const std::string&, const AdErrorInfo&) { RetryLoadAfterFailure(); }

// The count is tested after the delay, so a load that succeeds meanwhile resets it. With 5
// retries, the sixth failure in a row requests nothing more; the count then stays at 5 until a
// load succeeds. OnRwAdLoadFail runs for each failure, the last included.
Engine::Task CorvaneSDK::RetryLoadAfterFailure() {
    IsRwAdReady = false;
    Invoke(OnRwAdLoadFail);
    co_await GetTasks().Delay(kRwRetryDelaySeconds, _lifetime.Token());
    if (_rwLoadTryout >= kRwMaxLoadTryouts) co_return;
    ++_rwLoadTryout;
    _applovinManager->RequestRewardedVideo();
}

// Shares the close callback, so a caller of ShowRw gets onEnded for a video that could not be
// shown.
void CorvaneSDK::OnRwAdDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) { Invoke(OnRwAdShown); }

void CorvaneSDK::OnRwAdHidden(const std::string&, const AdInfo&) {
    Invoke(OnRwAdShown);
    IsRwAdReady = false;
    _applovinManager->RequestRewardedVideo();
}

void CorvaneSDK::OnRwAdReceivedReward(const std::string&, const AdReward&, const AdInfo&) {
    // Counted for each reward event, even when no callback is set to receive it.
    TrapAnalytics::RvWatched();
    Invoke(OnRwAdReward);
    _applovinManager->RequestRewardedVideo();
}

} // namespace Game::CorvaneSDK
