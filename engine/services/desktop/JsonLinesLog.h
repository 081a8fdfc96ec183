#pragma once
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine::Services {

/// The desktop simulators' record of what the game reported: one JSON object per line, appended
/// to a file in the data folder, each stamped with the UTC time and the service's name.
/// A line is written whole with one append; a crash can only cut the last line short.
class JsonLinesLog {
public:
    static constexpr std::string_view kFileName = "analytics.log";

    explicit JsonLinesLog(std::filesystem::path file) : _file(std::move(file)) {}

    /// Appends {"time": ..., "service": service, then `fields` in their order}. A failed write is
    /// logged as a warning once, until a write succeeds again; the game goes on either way.
    void Write(std::string_view service, const nlohmann::ordered_json& fields);

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _failing = false;
};

} // namespace Engine::Services
