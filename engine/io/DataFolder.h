#pragma once
#include <filesystem>

#include "engine/io/IoResult.h"

namespace Engine::IO {

/// The folder where the game keeps what lasts between runs. One per process, read like a platform
/// property; the command line and tests may point it elsewhere.
class DataFolder {
public:
    DataFolder() = delete;

    /// The folder in use: the one set with SetPath, else DefaultPath(). It may not exist yet.
    static std::filesystem::path Path();
    /// `$XDG_DATA_HOME/lane-defence` when that variable holds an absolute path, else
    /// `~/.local/share/lane-defence`.
    static std::filesystem::path DefaultPath();
    /// Uses `folder` for the rest of the process (made absolute, so a later change of the working
    /// directory does not move it).
    static void SetPath(const std::filesystem::path& folder);
    /// Goes back to DefaultPath().
    static void ResetPath();
    /// Creates the folder in use, and its parents, when missing.
    static IoResult Ensure();
};

} // namespace Engine::IO
