/*
 * Carries remote values from the service into the shared container in three steps: fetch,
 * activate, copy. Each step starts from the callback of the one before, so FetchDataAsync leads to
 * OnFetchComplete, then OnActivated, then UpdateRemoteDataContainer. Both callbacks ask
 * StillWanted first, because Abandon may be called while either answer is pending. The flags
 * record how far the run got: _isInitialized at the fetch's answer, _isDataFetched after the copy,
 * _hasFailed on an early stop.
 */
#include "game/Features/CorvaneSDK/Firebase/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "game/Features/CorvaneSDK/CurrentExceptionMessage.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteValue.h"

#include <ctime>

namespace Game::CorvaneSDK::Firebase {
namespace {

using Engine::Log;

// Gives the time in UTC, for example "2024-05-01 09:30:00": 19 characters and the terminator, well
// within the 32-byte buffer.
std::string FormatFetchTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

} // namespace

void RemoteConfigManager::FetchDataAsync() {
    Log::Info("Remote Config: fetching data...");
    _services->remoteConfig->FetchAsync(kCacheExpiration,
                                        [self = weak_from_this()](const Engine::Services::FetchResult& result) {
                                            if (const auto manager = self.lock()) manager->OnFetchComplete(result);
                                        });
}

// _hasFailed doubles as the "already logged" mark: an abandoned fetch that failed earlier, or was
// warned about before, is dropped silently.
bool RemoteConfigManager::StillWanted() {
    if (!_abandoned) return true;
    if (!_hasFailed)
        Log::Warning("Remote Config: the fetch answered after start-up went on without it; its values are not used in "
                     "this run.");
    _hasFailed = true;
    return false;
}

void RemoteConfigManager::OnFetchComplete(const Engine::Services::FetchResult& fetchTask) {
    // Set ahead of every early return, so that IsInitialized turns true for abandoned and failed
    // fetches too.
    _isInitialized = true;
    Log::Info("Remote Config: Fetch Completed called.");
    if (!StillWanted()) return;
    if (!fetchTask.completed) {
        Log::Error("Remote Config: retrieval hasn't finished.");
        _hasFailed = true;
        return;
    }
    try {
        const Engine::Services::FetchInfo info = _services->remoteConfig->Info();
        // A completed task does not by itself mean new values arrived; the service's own status
        // decides whether to activate.
        if (info.lastFetchStatus != Engine::Services::LastFetchStatus::Success) {
            Log::Error("Remote Config: OnFetchComplete was unsuccessful\nLastFetchStatus: " +
                       std::string(Engine::Services::ToString(info.lastFetchStatus)));
            _hasFailed = true;
            return;
        }
        // The activation's bool is ignored: OnActivated runs on either answer.
        _services->remoteConfig->ActivateAsync([self = weak_from_this()](bool) {
            if (const auto manager = self.lock()) manager->OnActivated();
        });
    } catch (...) {
        Log::Error("Remote Config: OnFetchComplete failed: " + CurrentExceptionMessage() +
                   ". The authored values stay.");
        _hasFailed = true;
    }
}

void RemoteConfigManager::OnActivated() {
    if (!StillWanted()) return;
    UpdateRemoteDataContainer();
    std::string fetchTime = "unknown";
    // The values are already copied here, so a failure to read the time costs only the log text,
    // which then says "unknown".
    try {
        fetchTime = FormatFetchTime(_services->remoteConfig->Info().fetchTime);
    } catch (...) {
        Log::Error("Remote Config: the fetch information could not be read: " + CurrentExceptionMessage());
    }
    Log::Info("Remote Config: remote data loaded and ready for use. Last fetch time " + fetchTime + ".");
}

void RemoteConfigManager::UpdateRemoteDataContainer() {
    const Engine::Serialization::TypeInfo& type = Engine::Serialization::TypeOf<RemoteDataContainer>();
    for (const Engine::Serialization::FieldInfo& field : type.fields) {
        std::optional<std::string> problem;
        // The try block sits inside the loop so that one bad field does not stop the others. With
        // "abc" for ShowReviewPrompt, that field keeps its authored number while the text fields
        // still take theirs.
        try {
            const std::optional<std::string> value = _services->remoteConfig->GetValue(field.name);
            if (!value) {
                Log::Info("Remote Config: no remote value for '" + field.name + "'; it keeps its authored value.");
                continue;
            }
            problem = AssignRemoteValue(field, _remoteDataContainer.get(), *value);
        } catch (...) {
            problem = CurrentExceptionMessage();
        }
        if (problem)
            Log::Error("Unable to assign value to field '" + field.name + "' of type '" + field.kind +
                       "'. Ensure that the corresponding Remote Config parameter name and type match the field's name "
                       "and type. Details: " +
                       *problem);
    }
    // Set even when some fields were missing or refused, so it means the copy ran, not that each
    // field changed.
    _isDataFetched = true;
}

} // namespace Game::CorvaneSDK::Firebase
