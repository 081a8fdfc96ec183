#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {

void ProgrammerError(std::string_view message, const char* condition, const char* file, int line) {
    // Straight to standard error: a log capture open in a test must not swallow the reason.
    std::fprintf(stderr, "programmer error: %.*s\n  failed check: %s\n  at %s:%d\n", static_cast<int>(message.size()),
                 message.data(), condition, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace Engine
