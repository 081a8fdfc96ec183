/*
 * Simulates social SDK start-up: Init notes the call, then sets the flag and runs the callback
 * when `initDelivery` comes due.
 */
#pragma once
#include "engine/services/ISocialSdk.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>

namespace Engine::Services {

/// A scriptable social SDK: already initialised or not, and when its initialisation completes.
class FakeSocialSdk final : public ISocialSdk {
public:
    FakeSocialSdk(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override {
        _journal->Record("SocialSdk.Init");
        initDelivery.Schedule(_dispatcher, [this, onInitialized = std::move(onInitialized)] {
            // Set before the callback, so code run from it sees the SDK as initialised. The
            // callback must not be empty, since calling an empty std::function throws.
            initialized = true;
            onInitialized();
        });
    }
    void ActivateApp() override { _journal->Record("SocialSdk.ActivateApp"); }

    // A test may set this beforehand to start with a ready SDK; Init does not look at it.
    bool initialized = false;
    FakeDelivery initDelivery;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
