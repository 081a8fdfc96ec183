#pragma once
#include <filesystem>

namespace Engine::IO {

/// Where the game finds its authored files (documents, sounds, the simulators' data): the folder
/// named by the environment variable LANE_ASSETS_DIR, else the first folder called "assets"
/// in the working folder or one of its parents, else in the executable's folder or one of its
/// parents, else "assets" (relative; reads from it fail with the file named).
std::filesystem::path LocateAssetsFolder();

} // namespace Engine::IO
