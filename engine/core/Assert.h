#pragma once
// Programmer errors: a caller broke a contract (a dead handle dereferenced, a task awaited twice, a
// type registered twice). LANE_ASSERT(condition, message) stops the process at once with the
// message, the failed condition and where it is. Content errors (a bad document, a damaged save)
// are never asserted: they are logged with their file and field and the game goes on.
//
// The check is on in every build but a user's (a Release or MinSizeRel build without the developer
// or sanitizer options; see CMakeLists.txt). There it compiles to nothing and neither the
// condition nor the message is evaluated, so give neither a side effect.
#include <string_view>

#ifndef LANE_ASSERTIONS
#error "LANE_ASSERTIONS comes from the lane_engine target: link it"
#endif

namespace Engine {

/// Reports a broken contract on standard error ("programmer error: <message>") and aborts.
[[noreturn]] void ProgrammerError(std::string_view message, const char* condition, const char* file, int line);

} // namespace Engine

#if LANE_ASSERTIONS
#define LANE_ASSERT(condition, message)                                                    \
    do {                                                                                   \
        if (!(condition)) ::Engine::ProgrammerError((message), #condition, __FILE__, __LINE__); \
    } while (false)
#else
#define LANE_ASSERT(condition, message) \
    do {                                \
        (void)sizeof(!(condition));     \
    } while (false)
#endif
