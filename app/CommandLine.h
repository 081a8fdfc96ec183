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

/// Parses the arguments after the program name. On a mistake answers nothing and sets `error`
/// to a message naming the offending argument.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help and after a command-line mistake.
const char* Usage();

} // namespace App
