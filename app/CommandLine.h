#pragma once
#include <optional>
#include <string>
#include <vector>

namespace App {

/// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    bool help = false;
    std::optional<std::string> scriptPath; // headless only; standard input when absent
    std::optional<std::string> dataDir;
    std::optional<std::string> checkAssets; // the folder to check; empty: the game's own assets
};

/// The exit status of a game refused because another one holds its data folder (2 is a mistake on
/// the command line or in a script, 1 a failure of the game itself).
inline constexpr int kDataFolderInUseStatus = 3;

/// Parses the arguments after the program name. On a mistake answers nothing and sets `error`
/// to a message naming the offending argument: an unknown option, a missing or empty path, a
/// script that is a folder or a data folder that is a file.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help and after a command-line mistake.
const char* Usage();

} // namespace App
