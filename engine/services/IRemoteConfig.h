#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Services {

/// How the last fetch of remote values ended.
enum class LastFetchStatus { Success, Failure, Pending };

/// The service's record of its last fetch.
struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime{};
};

/// How a fetch request ended: `completed` is false when the request itself broke off (its task
/// faulted or was cancelled) instead of reaching an answer, good or bad.
struct FetchResult {
    bool completed = false;
};

/// The remote-configuration service: fetch values from the server, activate them, read them.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Fetches, reusing values younger than `cacheExpiration`; `onDone` runs on the main thread in
    /// a later frame, after which Info() tells whether the fetch succeeded.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchResult&)> onDone) = 0;
    /// Makes the fetched values the ones GetValue answers; `onDone` (true when anything changed)
    /// runs on the main thread in a later frame.
    virtual void ActivateAsync(std::function<void(bool activated)> onDone) = 0;
    virtual FetchInfo Info() const = 0;
    /// The active value of `key` as text, or nothing when the server has none for it.
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

/// The enumerator's own name ("Success", "Failure", "Pending").
std::string_view ToString(LastFetchStatus status);

} // namespace Engine::Services
