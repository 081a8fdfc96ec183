/*
 * Imitates a fetch-then-activate configuration service. A delivered fetch copies `serverValues`
 * into `_fetched`, a delivered activation copies that into `_active`, and GetValue reads only the
 * latter. Fetch and activation each have their own delivery, so a test can delay or withhold
 * either one.
 */
#pragma once
#include "engine/services/IRemoteConfig.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <map>
#include <memory>

namespace Engine::Services {

/// A remote-configuration service with a scripted server: what a fetch finds (`serverValues`),
/// how it ends (`fetchCompletes`, `fetchStatus`, `fetchTime`) and when each answer comes.
class FakeRemoteConfig final : public IRemoteConfig {
public:
    FakeRemoteConfig(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchResult&)> onDone) override {
        _journal->Record("RemoteConfig.Fetch");
        lastCacheExpiration = cacheExpiration;
        fetchDelivery.Schedule(_dispatcher, [this, onDone = std::move(onDone)] {
            // The scripted fields are read at delivery, so a test may still change them while the
            // fetch is pending.
            _info = FetchInfo{fetchStatus, fetchTime};
            // Any other status leaves the previously fetched values in place for a later
            // activation.
            if (fetchStatus == LastFetchStatus::Success) _fetched = serverValues;
            // `fetchCompletes` is independent of `fetchStatus`, so a fetch can complete and still
            // report a failed status through Info().
            onDone(FetchResult{fetchCompletes});
        });
    }
    void ActivateAsync(std::function<void(bool activated)> onDone) override {
        _journal->Record("RemoteConfig.Activate");
        activateDelivery.Schedule(_dispatcher, [this, onDone = std::move(onDone)] {
            _active = _fetched;
            // Reports true even when the values did not change or nothing was ever fetched; in the
            // latter case the active set is empty.
            onDone(true);
        });
    }
    FetchInfo Info() const override { return _info; }
    std::optional<std::string> GetValue(std::string_view key) const override {
        const auto found = _active.find(key);
        if (found == _active.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::string, std::less<>> serverValues;
    bool fetchCompletes = true;
    LastFetchStatus fetchStatus = LastFetchStatus::Success;
    std::chrono::system_clock::time_point fetchTime{};
    FakeDelivery fetchDelivery;
    FakeDelivery activateDelivery;
    std::optional<std::chrono::seconds> lastCacheExpiration;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
    FetchInfo _info;
    std::map<std::string, std::string, std::less<>> _fetched;
    std::map<std::string, std::string, std::less<>> _active;
};

} // namespace Engine::Services
