#pragma once
#include "engine/core/Component.h"
#include "engine/services/Services.h"

#include <memory>

namespace Game::CorvaneSDK {

/// Starts the game-analytics service once, when it first starts: on an iPhone after asking for
/// tracking authorisation (whatever the answer), elsewhere at once.
class GameAnalyticsInitializer final : public Engine::Component {
public:
    explicit GameAnalyticsInitializer(std::shared_ptr<const Engine::Services::Services> services)
        : _services(std::move(services)) {}

    /// The four answers to the tracking request; each starts the game-analytics service.
    void OnTrackingNotDetermined() { InitializeGameAnalytics(); }
    void OnTrackingRestricted() { InitializeGameAnalytics(); }
    void OnTrackingDenied() { InitializeGameAnalytics(); }
    void OnTrackingAuthorized() { InitializeGameAnalytics(); }

protected:
    void Start() override;

private:
    void OnTrackingAnswer(Engine::Services::TrackingAuthorizationStatus status);
    void InitializeGameAnalytics() { _services->gameAnalytics->Initialize(); }

    std::shared_ptr<const Engine::Services::Services> _services;
};

} // namespace Game::CorvaneSDK
