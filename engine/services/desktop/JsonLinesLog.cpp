/*
 * Appends one stamped JSON object per call to the log file, opening and closing the file each
 * time. Write reports trouble through the engine log, and `_failing` carries the outcome from one
 * call to the next.
 */
#include "engine/services/desktop/JsonLinesLog.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace Engine::Services {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

void JsonLinesLog::Write(std::string_view service, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["service"] = service;
    // Assignment by key means a field called "time" or "service" would replace the stamp rather
    // than add a second member.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    const std::string text = line.dump() + "\n";

    std::string problem;
    if (const IO::IoResult folder = IO::Files::CreateDirectories(_file.parent_path()); !folder.Ok()) {
        problem = folder.Message();
    } else {
        std::ofstream out(_file, std::ios::binary | std::ios::app);
        out << text;
        // Flushed before the check, because a buffered write can fail only when it reaches the
        // file. A failed open is caught by the same check.
        out.flush();
        if (!out) problem = std::strerror(errno);
    }
    if (problem.empty()) {
        _failing = false;
        return;
    }
    // Warns only on the change from working to failing: fail, fail, success, fail gives two
    // warnings, for the first and the last.
    if (!_failing) Log::Warning("Failed to append to file at " + _file.string() + ". Exception: " + problem);
    _failing = true;
}

} // namespace Engine::Services
