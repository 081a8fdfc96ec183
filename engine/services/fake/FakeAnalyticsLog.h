/*
 * Keeps analytics events in memory so a test can inspect them. Both overloads end in the one with
 * parameters, so each call gives one journal entry and one stored event.
 */
#pragma once
#include "engine/services/IAnalyticsLog.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>

namespace Engine::Services {

/// An analytics event log that keeps every event.
class FakeAnalyticsLog final : public IAnalyticsLog {
public:
    explicit FakeAnalyticsLog(std::shared_ptr<FakeJournal> journal) : _journal(std::move(journal)) {}

    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        // Recorded first: a call scripted to fail throws here and shows in the journal but not in
        // `events`.
        _journal->Record("AnalyticsLog.LogEvent " + std::string(name));
        events.push_back(AnalyticsEvent{std::string(name), parameters});
    }

    std::vector<AnalyticsEvent> events;

private:
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
