#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/IoResult.h"

namespace Engine::IO {

/// Whole-file operations on the local disk. Nothing here throws: failures come back as an IoResult
/// carrying the system's message, so each caller logs the line its own area calls for.
class Files {
public:
    Files() = delete;

    /// Whether anything (a file or a folder) exists at `path`.
    static bool Exists(const std::filesystem::path& path);
    /// Creates a new empty file. An existing file is left as it is and reported as a failure.
    static IoResult CreateEmpty(const std::filesystem::path& file);
    /// The whole content of `file`, byte for byte (the game's texts are UTF-8).
    static IoValue<std::string> ReadText(const std::filesystem::path& file);
    /// Replaces `file` with `text` so that, whatever happens, it holds either its old content or the
    /// new one: the text goes to a new file of its own in the same folder (`file` + kTemporaryInfix
    /// + 16 random hexadecimal digits, created exclusively: nothing already at that name, a link or
    /// anyone's file, is followed or truncated), is flushed to the disk, then renamed over `file`.
    /// A temporary file left by a crash is never read in place of the target.
    static IoResult WriteTextAtomic(const std::filesystem::path& file, std::string_view text);
    /// Deletes a file, durably (its folder is synced); a missing one counts as deleted. Refuses folders.
    static IoResult DeleteFile(const std::filesystem::path& file);
    /// Moves `path` (a file or a folder) to the first free name of `path` + `suffix`, then
    /// `path` + `suffix` + ".1", ".2"..., and answers that name.
    static IoValue<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view suffix);

    static bool DirectoryExists(const std::filesystem::path& folder);
    /// Creates `folder` and its missing parents, each synced into its parent so that it outlives a
    /// crash; an existing folder is fine.
    static IoResult CreateDirectories(const std::filesystem::path& folder);
    /// Deletes `folder` with everything in it; a missing one counts as deleted.
    static IoResult DeleteDirectory(const std::filesystem::path& folder);
    /// Deletes the temporary files that interrupted atomic writes left in `folder` and the folders
    /// below it (links are deleted, never followed), and answers how many there were. Only for a
    /// folder no one else writes in, such as a locked data folder.
    static int DeleteTemporaryLeftovers(const std::filesystem::path& folder);

    static constexpr std::string_view kTemporaryInfix = ".tmp-";
    /// How many names KeepAside tries: `suffix`, then ".1" to ".999".
    static constexpr int kMaxKeptCopies = 1000;
};

} // namespace Engine::IO
