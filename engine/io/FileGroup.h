#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"

namespace Engine::IO {

/// Several whole-text files of one folder replaced as one change. The new texts go first, whole,
/// into a journal beside them; then each file is replaced atomically; the journal is deleted last.
/// A crash before the journal lands leaves every file as it was; a crash after it leaves a journal
/// that Finish replays. So once Finish has run, every file of a group holds either its text from
/// before the group or the group's text, never a mix of the two.
class FileGroup {
public:
    /// The journal of a group that is not yet wholly written.
    static constexpr std::string_view kJournalName = "save-journal.json";

    struct File {
        /// Relative to the folder, without "..": a journal never reaches outside its folder.
        std::filesystem::path path;
        std::string text;
    };

    /// Writes `files` into `folder` as one change, making their folders when missing. An earlier
    /// group left unfinished is finished first. A failure up to the journal's landing leaves
    /// every file as it was and is answered. From then on the change stands: a file that cannot be
    /// replaced now is logged and left to the next Finish, and the answer is a success.
    static IoResult Write(const std::filesystem::path& folder, const std::vector<File>& files);

    /// Completes the group whose journal is in `folder`, if any: each file it names gets its text,
    /// then the journal goes. Run before the files are read and before any other save into them. A
    /// journal that is not one (damaged, or naming a path outside the folder) is kept aside with
    /// ".damaged" and the files stay as they are. Answers a failure when the journal is still there.
    static IoResult Finish(const std::filesystem::path& folder);
};

} // namespace Engine::IO
