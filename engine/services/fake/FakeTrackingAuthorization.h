/*
 * Answers a tracking request with a preset status: `Request` writes the call to the shared
 * journal, then hands the reply to `delivery`, which gets the dispatcher to run it through.
 */
#pragma once
#include "engine/services/ITrackingAuthorization.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>

namespace Engine::Services {

/// A tracking prompt that answers `answer` at `delivery`.
class FakeTrackingAuthorization final : public ITrackingAuthorization {
public:
    FakeTrackingAuthorization(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    void Request(std::function<void(TrackingAuthorizationStatus)> onAnswer) override {
        _journal->Record("TrackingAuthorization.Request");
        // `answer` is read when the reply runs, not when it is requested, so changing it in
        // between changes the status received.
        delivery.Schedule(_dispatcher, [this, onAnswer = std::move(onAnswer)] { onAnswer(answer); });
    }

    TrackingAuthorizationStatus answer = TrackingAuthorizationStatus::Authorized;
    FakeDelivery delivery;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
