/*
 * Stands in for crash reporting by logging the requested mode; the flag is not stored and no
 * exception handler is installed.
 */
#include "engine/services/desktop/DesktopCrashReporting.h"

#include "engine/core/Log.h"

namespace Engine::Services {

void DesktopCrashReporting::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Log::Info(fatal ? "Crash reporting simulator: uncaught exceptions are reported as fatal."
                    : "Crash reporting simulator: uncaught exceptions are reported as non-fatal.");
}

} // namespace Engine::Services
