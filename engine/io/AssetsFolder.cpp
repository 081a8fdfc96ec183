/*
 * Picks the folder the authored files are read from. The overload without arguments fills an
 * AssetsSearch from the environment, the running executable and two LANE_ macros, then passes it
 * to the other overload, which tries the candidates in order.
 */
#include "engine/io/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine::IO {

std::filesystem::path LocateAssetsFolder(const AssetsSearch& search) {
    std::error_code error;
    const auto usable = [&error](const std::filesystem::path& folder) {
        return !folder.empty() && std::filesystem::is_directory(folder, error);
    };
    // A folder asked for by name is used even when missing, so that its errors name it.
    if (!search.named.empty()) return search.named;
    if (!search.executableFolder.empty() && !search.installedBesideExecutable.empty()) {
        // Joined by text alone, without resolving links: "/opt/lane/bin" with "../share/lane"
        // gives "/opt/lane/share/lane".
        const auto installed = (search.executableFolder / search.installedBesideExecutable).lexically_normal();
        if (usable(installed)) return installed;
    }
    if (usable(search.sourceTree)) return search.sourceTree;
    return "assets";
}

std::filesystem::path LocateAssetsFolder() {
    AssetsSearch search;
    if (const char* named = std::getenv("LANE_ASSETS_DIR")) search.named = named;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, executableFolder stays empty and the installed candidate is
    // skipped.
    if (!error) search.executableFolder = executable.parent_path();
    search.installedBesideExecutable = LANE_INSTALLED_ASSETS;
    search.sourceTree = LANE_SOURCE_ASSETS;
    return LocateAssetsFolder(search);
}

} // namespace Engine::IO
