#pragma once
#include <filesystem>

namespace Engine::Services {

/// Where the services' settings and the desktop stand-ins find their authored files: the folder
/// named by the environment variable LANE_ASSETS_DIR, else the first folder called "assets"
/// in the working folder or one of its parents, else in the executable's folder or one of its
/// parents, else "assets" (relative; reads from it fail with the file named).
std::filesystem::path LocateAssetsFolder();

} // namespace Engine::Services
