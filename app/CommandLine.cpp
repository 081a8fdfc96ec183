/*
 * Turns the argument list into Options in one pass from left to right, then checks the paths
 * against the disk. Options that need a value fetch it through a helper which also moves the loop
 * on, so a value is not read again as an option. The first mistake ends the parse with `error` set
 * and no Options; a repeated option that takes a value keeps the last one.
 */
#include "app/CommandLine.h"

#include <filesystem>
#include <system_error>

namespace App {

// Written by hand: a new option has to be added both here and in ParseCommandLine.
const char* Usage() {
    return "usage: lane-defence [--data-dir DIR] [--headless] [--script FILE]\n"
           "       lane-defence --check-assets [DIR]\n"
           "  --data-dir DIR   keep the player's saved files in DIR\n"
           "                   (default: $XDG_DATA_HOME/lane-defence or ~/.local/share/lane-defence)\n"
           "  --headless       run without a window, 60 frames a second of game time, driven by a\n"
           "                   script of commands read from FILE or standard input\n"
           "  --script FILE    drive the game from the script in FILE; without --headless the\n"
           "                   window shows its frames as they run\n"
           "  --check-assets [DIR]\n"
           "                   check every document under DIR (default: the game's assets), list\n"
           "                   every error with its file and field, exit 1 if there is any\n"
           "  --help           print this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the current one and steps i onto it: for `--script a.txt` at 0,
        // i becomes 1 and the loop goes on at 2. On null, error is already set and the caller just
        // gives up.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return nullptr;
            }
            if (args[i + 1].empty()) {
                error = "option " + arg + " needs a path, not an empty text";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            options.scriptPath = *v;
        } else if (arg == "--check-assets") {
            // The folder is optional: a following option is not it.
            const bool hasFolder = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            // An empty text still counts as asking for the check. `--check-assets --headless`
            // stores it and leaves `--headless` for the next turn.
            options.checkAssets = hasFolder ? args[++i] : std::string();
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // A folder reads as an empty script, and a file as a data folder fails every save: both are
    // refused here rather than found out later.
    std::error_code ignored;
    // The error_code overloads report a failure instead of throwing; a path that cannot be
    // examined counts as no folder and passes here.
    if (options.scriptPath && std::filesystem::is_directory(*options.scriptPath, ignored)) {
        error = "--script " + *options.scriptPath + " is a folder, not a script file";
        return std::nullopt;
    }
    // A folder that does not exist yet is accepted; only something that exists and is not a folder
    // is refused.
    if (options.dataDir && std::filesystem::exists(*options.dataDir, ignored) &&
        !std::filesystem::is_directory(*options.dataDir, ignored)) {
        error = "--data-dir " + *options.dataDir + " is not a folder";
        return std::nullopt;
    }
    return options;
}

} // namespace App
