#pragma once
#include "engine/services/Services.h"
#include "game/Features/CorvaneSDK/Firebase/RemoteDataContainer.h"

#include <chrono>
#include <memory>

namespace Game::CorvaneSDK::Firebase {

/// Fetches the remote values once, activates them and copies each onto the container field of the
/// same name. Made with std::make_shared: an answer that comes after the manager is gone is dropped.
class RemoteConfigManager : public std::enable_shared_from_this<RemoteConfigManager> {
public:
    /// How old fetched values may be before the service asks the server again.
    static constexpr std::chrono::seconds kCacheExpiration{60};

    RemoteConfigManager(std::shared_ptr<RemoteDataContainer> remoteDataContainer,
                        std::shared_ptr<const Engine::Services::Services> services)
        : _remoteDataContainer(std::move(remoteDataContainer)), _services(std::move(services)) {}

    /// Fetches (the facade calls FetchDataAsync itself).
    void Initialize() { FetchDataAsync(); }
    /// Starts the fetch and returns at once; the answer is handled on the main thread.
    void FetchDataAsync();

    /// True once the fetch has reported back, whatever its outcome.
    bool IsInitialized() const { return _isInitialized; }
    /// True once the fetched values have been copied into the container.
    bool IsDataFetched() const { return _isDataFetched; }
    /// True once the fetch stopped on a logged error: the container keeps its values.
    bool HasFailed() const { return _hasFailed; }
    /// Start-up went on without this fetch: whatever it still brings is dropped, so that the run
    /// keeps the one set of values its readers already took.
    void Abandon() { _abandoned = true; }

private:
    void OnFetchComplete(const Engine::Services::FetchResult& fetchTask);
    void OnActivated();
    void UpdateRemoteDataContainer();
    /// Whether an answer may still be used; logs once why not.
    bool StillWanted();

    std::shared_ptr<RemoteDataContainer> _remoteDataContainer;
    std::shared_ptr<const Engine::Services::Services> _services;
    bool _isInitialized = false;
    bool _isDataFetched = false;
    bool _hasFailed = false;
    bool _abandoned = false;
};

} // namespace Game::CorvaneSDK::Firebase
