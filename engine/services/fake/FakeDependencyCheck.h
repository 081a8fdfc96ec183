/*
 * Answers a dependency check with a scripted status after a scripted delay, noting the request in
 * the shared journal at once.
 */
#pragma once
#include "engine/services/IDependencyCheck.h"
#include "engine/services/fake/FakeDelivery.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>

namespace Engine::Services {

/// A dependency check that answers `status` at `delivery`.
class FakeDependencyCheck final : public IDependencyCheck {
public:
    FakeDependencyCheck(TaskScheduler& tasks, std::shared_ptr<FakeJournal> journal)
        : _dispatcher(tasks), _journal(std::move(journal)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override {
        _journal->Record("DependencyCheck.CheckAndFix");
        // `status` is read when the answer is delivered, so a change made while waiting still
        // counts. `delivery` is read now, so changing it affects later checks only.
        delivery.Schedule(_dispatcher, [this, onComplete = std::move(onComplete)] { onComplete(status); });
    }

    DependencyStatus status = DependencyStatus::Available;
    FakeDelivery delivery;

private:
    MainThreadDispatcher _dispatcher;
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
