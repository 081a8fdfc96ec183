#pragma once
#include <filesystem>

namespace Engine::IO {

/// What the search for the authored files looks at; an empty member is not looked at.
struct AssetsSearch {
    /// A folder named by the person running the game (the environment's LANE_ASSETS_DIR).
    std::filesystem::path named;
    /// The folder holding the running executable.
    std::filesystem::path executableFolder;
    /// Where an install puts the assets, relative to the installed executable's folder.
    std::filesystem::path installedBesideExecutable;
    /// The assets of the source tree the executable was built from.
    std::filesystem::path sourceTree;
};

/// The named folder if any; else the first that exists of the installed assets beside the executable
/// and the source tree's assets; else "assets" (relative; reads from it fail with the file named).
std::filesystem::path LocateAssetsFolder(const AssetsSearch& search);

/// Where this process finds its authored files (documents, sounds, the simulators' data), so that
/// a build folder anywhere, any working folder and an installed copy all find them.
std::filesystem::path LocateAssetsFolder();

} // namespace Engine::IO
