/*
 * Tries the environment variable first, then climbs from the working folder, then from the
 * executable's own folder, and ends with a relative name. A candidate found by climbing must be an
 * existing folder, while the variable's value is returned unchecked.
 */
#include "engine/io/AssetsFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace Engine::IO {
namespace {

/// The first "assets" folder in `folder` or one of its parents.
std::optional<std::filesystem::path> AssetsAtOrAbove(std::filesystem::path folder) {
    std::error_code error;
    while (!folder.empty()) {
        if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
        // The root is its own parent, so without this stop the climb would never end.
        if (folder.parent_path() == folder) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path LocateAssetsFolder() {
    if (const char* named = std::getenv("LANE_ASSETS_DIR"); named && *named) return named;
    std::error_code error;
    if (const auto found = AssetsAtOrAbove(std::filesystem::current_path(error))) return *found;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        if (const auto found = AssetsAtOrAbove(executable.parent_path())) return *found;
    return "assets";
}

} // namespace Engine::IO
