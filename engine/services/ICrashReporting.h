#pragma once

namespace Engine::Services {

/// The crash-reporting service; only its handling of uncaught exceptions is switched by the game.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    /// Reports uncaught exceptions as fatal crashes when true.
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

} // namespace Engine::Services
