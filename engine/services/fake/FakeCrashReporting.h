/*
 * Remembers the last value given to the fatal-exceptions switch and notes each call in the shared
 * journal.
 */
#pragma once
#include "engine/services/ICrashReporting.h"
#include "engine/services/fake/FakeJournal.h"

#include <memory>

namespace Engine::Services {

/// A crash-reporting service that keeps its switch.
class FakeCrashReporting final : public ICrashReporting {
public:
    explicit FakeCrashReporting(std::shared_ptr<FakeJournal> journal) : _journal(std::move(journal)) {}

    void SetReportUncaughtExceptionsAsFatal(bool fatal) override {
        _journal->Record("CrashReporting.SetReportUncaughtExceptionsAsFatal");
        reportsUncaughtAsFatal = fatal;
    }

    // False both before any call and after a call with false; the journal tells the two apart.
    bool reportsUncaughtAsFatal = false;

private:
    std::shared_ptr<FakeJournal> _journal;
};

} // namespace Engine::Services
