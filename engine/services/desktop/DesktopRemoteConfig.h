#pragma once
#include "engine/services/IRemoteConfig.h"
#include "engine/services/MainThreadDispatcher.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace Engine::Services {

/// Remote configuration on the desktop. The "server" is a JSON object file: "remote-config.json"
/// in the data folder when the player put one there, else the shipped one of the simulator folder.
/// Each member is a value: a text is served as it is, anything else as its JSON text. With
/// neither file, or a file that is not a JSON object, the fetch fails as it does offline.
class DesktopRemoteConfig final : public IRemoteConfig {
public:
    static constexpr std::string_view kFileName = "remote-config.json";

    /// `dataFile` is tried first, then `shippedFile`.
    DesktopRemoteConfig(TaskScheduler& tasks, std::filesystem::path dataFile, std::filesystem::path shippedFile);

    /// Reads the file at every fetch (a local file is always fresh, so nothing is cached).
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const FetchResult&)> onDone) override;
    void ActivateAsync(std::function<void(bool activated)> onDone) override;
    FetchInfo Info() const override { return _info; }
    std::optional<std::string> GetValue(std::string_view key) const override;

    using Values = std::map<std::string, std::string, std::less<>>;
    /// The values of a server file's `text`: each member's text, or its JSON text when it is not
    /// one; nothing (with the reason logged, naming `file`) when the text is not a JSON object.
    static std::optional<Values> ParseValues(std::string_view text, const std::filesystem::path& file);

private:
    /// The server's values, or nothing (with the reason logged) when it cannot be reached.
    std::optional<Values> ReadServer() const;

    MainThreadDispatcher _dispatcher;
    std::filesystem::path _dataFile;
    std::filesystem::path _shippedFile;
    FetchInfo _info;
    std::optional<Values> _fetched;
    Values _active;
};

} // namespace Engine::Services
