/*
 * Sends each message through Log::Write, which either stores it in the innermost open capture or
 * prints it to standard error. Open captures form a chain through _outer, with g_capture pointing
 * at its newest link.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {
namespace {
LogCapture* g_capture = nullptr;
}

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (g_capture) {
        // The text is copied, since the view may not outlive the call.
        g_capture->_lines.push_back({level, std::string(message)});
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : _outer(g_capture) { g_capture = this; }
// Captures must close in reverse order of opening, or g_capture would point at the wrong one.
LogCapture::~LogCapture() { g_capture = _outer; }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : _lines)
        if (line.level == level) out.push_back(line.message);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : _lines)
        if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace Engine
