#include "engine/services/desktop/DesktopRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNesting.h"

#include <nlohmann/json.hpp>

namespace Engine::Services {

DesktopRemoteConfig::DesktopRemoteConfig(TaskScheduler& tasks, std::filesystem::path dataFile,
                                         std::filesystem::path shippedFile)
    : _dispatcher(tasks), _dataFile(std::move(dataFile)), _shippedFile(std::move(shippedFile)) {}

std::optional<DesktopRemoteConfig::Values> DesktopRemoteConfig::ReadServer() const {
    const std::filesystem::path& file = IO::Files::Exists(_dataFile) ? _dataFile : _shippedFile;
    if (!IO::Files::Exists(file)) {
        Log::Info("Remote config simulator: neither " + _dataFile.string() + " nor " + _shippedFile.string() +
                  " exists; the fetch fails as it does offline.");
        return std::nullopt;
    }
    const IO::IoValue<std::string> text = IO::Files::ReadText(file);
    if (!text.Ok()) {
        Log::Error("Remote config simulator: cannot read " + file.string() + ": " + text.result.Message());
        return std::nullopt;
    }
    return ParseValues(text.value, file);
}

std::optional<DesktopRemoteConfig::Values> DesktopRemoteConfig::ParseValues(std::string_view text,
                                                                            const std::filesystem::path& file) {
    const auto refuse = [&file](const std::string& why) -> std::optional<Values> {
        Log::Error("Remote config simulator: " + file.string() + " " + why + "; the fetch fails.");
        return std::nullopt;
    };
    if (IO::NestsTooDeep(text)) return refuse("is refused: " + IO::TooDeepReason());
    // Every fault of the file's text (bad syntax, a number out of range) is the server's failure,
    // never an exception that would leave the fetch unanswered.
    try {
        const nlohmann::json document = nlohmann::json::parse(text);
        if (!document.is_object()) return refuse("is not a JSON object of remote values");
        Values values;
        for (const auto& [key, value] : document.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        return values;
    } catch (const nlohmann::json::exception& error) {
        return refuse(std::string("is not valid JSON (") + error.what() + ")");
    }
}

void DesktopRemoteConfig::FetchAsync(std::chrono::seconds, std::function<void(const FetchResult&)> onDone) {
    _dispatcher.Post([this, onDone = std::move(onDone)] {
        // A failed read also clears the values of an earlier fetch, so a following activation
        // leaves `_active` as it was and reports false.
        _fetched = ReadServer();
        _info.lastFetchStatus = _fetched ? LastFetchStatus::Success : LastFetchStatus::Failure;
        // After a failure the time of the last successful fetch stays in place.
        if (_fetched) _info.fetchTime = std::chrono::system_clock::now();
        // The result is true even when the read failed; a caller learns of the failure from
        // Info().lastFetchStatus.
        onDone(FetchResult{true});
    });
}

void DesktopRemoteConfig::ActivateAsync(std::function<void(bool activated)> onDone) {
    _dispatcher.Post([this, onDone = std::move(onDone)] {
        // Compared before the assignment, which would make both sides equal. `_fetched` is kept
        // afterwards, so a second activation without a new fetch reports false.
        const bool changed = _fetched && *_fetched != _active;
        if (_fetched) _active = *_fetched;
        onDone(changed);
    });
}

std::optional<std::string> DesktopRemoteConfig::GetValue(std::string_view key) const {
    const auto found = _active.find(key);
    if (found == _active.end()) return std::nullopt;
    return found->second;
}

} // namespace Engine::Services
