#pragma once
#include <functional>

namespace Engine::Services {

/// The player's answer to the phone's request to track them across apps.
enum class TrackingAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// The phone's tracking-authorisation prompt (asked on iPhones only).
class ITrackingAuthorization {
public:
    virtual ~ITrackingAuthorization() = default;

    /// Asks once; `onAnswer` runs on the main thread in a later frame with whatever came back.
    virtual void Request(std::function<void(TrackingAuthorizationStatus)> onAnswer) = 0;
};

} // namespace Engine::Services
