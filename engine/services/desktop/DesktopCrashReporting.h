#pragma once
#include "engine/services/ICrashReporting.h"

namespace Engine::Services {

/// Crash reporting on the desktop: there is no one to report to; it notes the switch in the log.
class DesktopCrashReporting final : public ICrashReporting {
public:
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
};

} // namespace Engine::Services
