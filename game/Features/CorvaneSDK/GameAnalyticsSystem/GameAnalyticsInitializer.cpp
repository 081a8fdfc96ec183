/*
 * Holds back the analytics start until the tracking prompt is answered on an iPhone, and skips the
 * prompt on other platforms. Start picks the path; OnTrackingAnswer maps the status to one of four
 * handlers that all end in InitializeGameAnalytics.
 */
#include "game/Features/CorvaneSDK/GameAnalyticsSystem/GameAnalyticsInitializer.h"

namespace Game::CorvaneSDK {

using Engine::Services::TrackingAuthorizationStatus;

void GameAnalyticsInitializer::Start() {
    if (_services->platform != Engine::Services::Platform::IPhone) {
        InitializeGameAnalytics();
        return;
    }
    // The answer may come after this component is gone.
    _services->trackingAuthorization->Request(
        [self = Engine::Ref<GameAnalyticsInitializer>(this)](TrackingAuthorizationStatus status) {
            if (GameAnalyticsInitializer* initializer = self.Get()) initializer->OnTrackingAnswer(status);
        });
}

void GameAnalyticsInitializer::OnTrackingAnswer(TrackingAuthorizationStatus status) {
    // There is no default branch: a status outside these four would start nothing.
    switch (status) {
    case TrackingAuthorizationStatus::NotDetermined: return OnTrackingNotDetermined();
    case TrackingAuthorizationStatus::Restricted: return OnTrackingRestricted();
    case TrackingAuthorizationStatus::Denied: return OnTrackingDenied();
    case TrackingAuthorizationStatus::Authorized: return OnTrackingAuthorized();
    }
}

} // namespace Game::CorvaneSDK
