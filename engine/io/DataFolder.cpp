/*
 * Works out where the game's lasting data lives. A path set at run time wins over the default,
 * which is read from the environment again on each call. Only Ensure() creates anything on disk.
 */
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace Engine::IO {
namespace {

constexpr const char* kFolderName = "lane-defence";

// Empty means that no path was set, which is how Path() knows to fall back to the default.
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// An unset or empty HOME falls through to the user's password entry, then to the working folder.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

} // namespace

std::filesystem::path DataFolder::Path() { return Override().value_or(DefaultPath()); }

std::filesystem::path DataFolder::DefaultPath() {
    // The base-directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kFolderName;
    return HomeFolder() / ".local" / "share" / kFolderName;
}

void DataFolder::SetPath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    // When the path cannot be made absolute it is kept as given.
    Override() = error ? folder : absolute;
}

void DataFolder::ResetPath() { Override().reset(); }

IoResult DataFolder::Ensure() { return Files::CreateDirectories(Path()); }

} // namespace Engine::IO
