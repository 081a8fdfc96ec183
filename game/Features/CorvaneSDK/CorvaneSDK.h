#pragma once
#include "engine/async/CancellationSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/services/Services.h"
#include "game/Features/CorvaneSDK/Applovin/ApplovinManager.h"
#include "game/Features/CorvaneSDK/CorvaneSDKSettings.h"
#include "game/Features/CorvaneSDK/Firebase/FirebaseManager.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteConfigManager.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game::CorvaneSDK {

/// The one scene component through which the game reaches its outside services. It starts them
/// in a fixed chain (dependency check and remote values, attribution, ad mediation), raises
/// IsInitialized when the chain has ended, and keeps a rewarded video loaded for the callers.
///
/// Every wait of the chain gives up after kWaitTimeoutSeconds of real time, and an error inside a
/// step is logged, so the chain always ends: an offline start keeps the authored remote values.
/// A facade that is destroyed cancels its pending waits and retries.
class CorvaneSDK final : public Engine::Component {
public:
    /// How long each wait of the start-up chain lasts at most, in unscaled seconds.
    static constexpr float kWaitTimeoutSeconds = 10.0f;
    /// The wait before a failed rewarded-video load is retried, in scaled seconds.
    static constexpr float kRwRetryDelaySeconds = 10.0f;
    /// Retries in a row after failed loads; a successful load gives them back.
    static constexpr int kRwMaxLoadTryouts = 5;

    /// `services` reach the outside world; `remoteDataContainer` receives the remote values.
    CorvaneSDK(std::shared_ptr<const Engine::Services::Services> services, const CorvaneSDKSettings& settings,
               std::shared_ptr<Firebase::RemoteDataContainer> remoteDataContainer);

    /// The live facade, or null while there is none.
    static CorvaneSDK* Instance() { return _instance.Get(); }

    /// Callers' rewarded-video callbacks: each holds one action (or one the caller combined), set
    /// before showing and cleared by its owner; the facade only invokes them.
    /// OnRwAdShown runs when the video closes or fails to display; OnRwAdReward when it grants its
    /// reward; a video that fails or is closed early never calls OnRwAdReward.
    std::function<void()> OnRwAdReady;
    std::function<void()> OnRwAdLoadFail;
    std::function<void()> OnRwAdShown;
    std::function<void()> OnRwAdReward;
    /// The last known load state of the rewarded video.
    bool IsRwAdReady = false;

    /// No value until the start-up chain ends, then true; never false.
    std::optional<bool> IsInitialized;
    /// Whether there is a live facade whose start-up chain has ended: the readers of remote values
    /// and the offers wait for this, polled once a frame.
    static bool IsReady() {
        const CorvaneSDK* sdk = Instance();
        return sdk && sdk->IsInitialized.value_or(false);
    }

    /// Asks for a rewarded video to be loaded; nothing before the ads step.
    void RequestRw();
    /// Whether a rewarded video is ready to show; false before the ads step.
    bool IsRwReady();
    /// Shows the rewarded video; nothing before the ads step.
    void ShowRw();
    /// Shows the rewarded video for one caller, who owns both callbacks for this video: they are
    /// set here and cleared when it ends, whichever way. `onReward` runs once if the video grants
    /// its reward (before or in the frame after its close, as services differ); otherwise
    /// `onEnded` runs once, the frame after the video closed or failed to show. A later caller's
    /// video takes the callbacks over, so nothing of one caller's video reaches another's, and a
    /// reward arriving after its video ended reaches no one.
    void ShowRw(std::function<void()> onReward, std::function<void()> onEnded);

    /// The services this facade was given (the game's analytics report through them).
    const Engine::Services::Services& GetServices() const { return *_services; }
    /// The tuning values: the authored defaults, or the remote ones once fetched.
    const Firebase::RemoteDataContainer& RemoteData() const { return *_remoteDataContainer; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task InitAsync();
    Engine::Task SetFirebase();
    void SetAdjust();
    Engine::Task SetApplovin();
    /// The rest of the ads step, once the service has reported that it started.
    void FinishAdsStep();
    Engine::Task FinishAdsStepWhenInitialized();
    const std::string& GetPlatformSpecificId(const std::string& androidId, const std::string& iosId) const;
    bool IsApplovinInitialized() const;
    /// Waits until `condition` holds or kWaitTimeoutSeconds have passed; cancelled with the facade.
    template <class Condition>
    auto WaitAtMostTimeout(Condition condition);
    /// Runs a synchronous part of a step; an error is logged and answered false.
    template <class Action>
    bool RunStep(const char* step, Action action);

    void OnRwAdLoaded(const std::string& adUnitId, const Engine::Services::AdInfo& adInfo);
    void OnRwAdLoadFailed(const std::string& adUnitId, const Engine::Services::AdErrorInfo& errorInfo);
    void OnRwAdDisplayFailed(const std::string& adUnitId, const Engine::Services::AdErrorInfo& errorInfo,
                             const Engine::Services::AdInfo& adInfo);
    void OnRwAdHidden(const std::string& adUnitId, const Engine::Services::AdInfo& adInfo);
    void OnRwAdReceivedReward(const std::string& adUnitId, const Engine::Services::AdReward& reward,
                              const Engine::Services::AdInfo& adInfo);
    Engine::Task RetryLoadAfterFailure();
    Engine::Task EndUnrewardedAfterThisFrame(int caller, std::shared_ptr<bool> ended, std::function<void()> onEnded);
    /// Clears both callbacks if `caller` still owns them.
    void ReleaseRwCallbacks(int caller);
    void SubscribeRwHandlers();
    void UnsubscribeRwHandlers();

    inline static Engine::Ref<CorvaneSDK> _instance;

    int _rwLoadTryout = 0;
    // Counts the callers of ShowRw with callbacks: the last one owns them.
    int _rwCaller = 0;
    std::shared_ptr<const Engine::Services::Services> _services;
    std::shared_ptr<Firebase::RemoteDataContainer> _remoteDataContainer;
    std::string _androidToken;
    std::string _iosToken;
    Engine::Services::AttributionEnvironment _adjustEnvrionment;
    Engine::Services::AttributionLogLevel _adjustLogLevel;
    std::string _androidBannerAdUnitId;
    std::string _iosBannerAdUnitId;
    std::string _androidInterstitialAdUnitId;
    std::string _iosInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _iosRewardedAdUnitId;
    std::unique_ptr<Applovin::ApplovinManager> _applovinManager;
    std::shared_ptr<Firebase::FirebaseManager> _firebaseManager;
    std::shared_ptr<Firebase::RemoteConfigManager> _remoteConfigManager;
    // Stops the chain's waits and the load retries when the facade goes.
    Engine::CancellationSource _lifetime;
};

} // namespace Game::CorvaneSDK
