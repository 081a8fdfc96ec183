/*
 * Replaces several files as one change by way of a JSON journal that holds their whole new texts.
 * Write first finishes any earlier journal, then lands its own and applies it; Finish reads a
 * journal back and runs the same Apply. A replay may repeat replacements already made, which is
 * harmless because each entry carries a complete text. The journal on disk is the only state kept
 * between calls, and nothing here takes a lock, so calls on one folder must not overlap.
 */
#include "engine/io/FileGroup.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNesting.h"

namespace Engine::IO {
namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";

// A path a journal may name: relative, below its folder, never the journal itself.
bool StaysInFolder(const std::filesystem::path& path) {
    // Checked both when a journal is built and when it is read back, since the text on disk may
    // have changed in between. "slots/a.json" passes; "/a.json", "../a.json" and "slots/" do not,
    // the last because its trailing slash yields an empty part.
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == ".." || part == "." || part.empty()) return false;
    // An entry naming the journal would make Apply overwrite the journal halfway through and then
    // delete it as its last step.
    return path != FileGroup::kJournalName;
}

std::optional<std::string> JournalText(const std::vector<FileGroup::File>& files) {
    nlohmann::json entries = nlohmann::json::array();
    for (const FileGroup::File& file : files) {
        if (!StaysInFolder(file.path)) return std::nullopt;
        entries.push_back({{"path", file.path.generic_string()}, {"text", file.text}});
    }
    try {
        return nlohmann::json{{"files", std::move(entries)}}.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt; // a text that is not UTF-8
    }
}

std::optional<std::vector<FileGroup::File>> ReadJournal(const std::string& text) {
    if (NestsTooDeep(text)) return std::nullopt;
    // With the last argument false, bad JSON gives a discarded value instead of an exception. That
    // value is no object, so the next line turns it away.
    const nlohmann::json journal = nlohmann::json::parse(text, nullptr, false);
    if (!journal.is_object() || !journal.contains("files") || !journal["files"].is_array()) return std::nullopt;
    std::vector<FileGroup::File> files;
    for (const nlohmann::json& entry : journal["files"]) {
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !entry.contains("text") ||
            !entry["text"].is_string())
            return std::nullopt;
        FileGroup::File file{std::filesystem::path(entry["path"].get<std::string>()), entry["text"].get<std::string>()};
        // One bad entry rejects the whole journal. The list is handed out only when complete, so
        // no file has been touched by then.
        if (!StaysInFolder(file.path)) return std::nullopt;
        files.push_back(std::move(file));
    }
    return files;
}

IoResult Replace(const std::filesystem::path& folder, const FileGroup::File& file) {
    const std::filesystem::path target = folder / file.path;
    IoResult written = Files::CreateDirectories(target.parent_path());
    if (written.Ok()) written = Files::WriteTextAtomic(target, file.text);
    if (!written.Ok()) return IoResult::Failure(target.string() + ": " + written.Message());
    return written;
}

// Replaces every file, then deletes the journal; stops at the first failure, keeping the journal.
IoResult Apply(const std::filesystem::path& folder, const std::vector<FileGroup::File>& files) {
    // If the second of three files fails, the first has its new text and the other two their old
    // ones; the journal still names all three, and the next Finish writes them all again.
    for (const FileGroup::File& file : files)
        if (IoResult replaced = Replace(folder, file); !replaced.Ok()) return replaced;
    const std::filesystem::path journal = folder / FileGroup::kJournalName;
    if (IoResult deleted = Files::DeleteFile(journal); !deleted.Ok())
        return IoResult::Failure(journal.string() + ": " + deleted.Message());
    return IoResult::Success();
}

} // namespace

IoResult FileGroup::Write(const std::filesystem::path& folder, const std::vector<File>& files) {
    // Must come before the new journal is written: that write replaces any journal already there,
    // and with it the only copy of texts the earlier group had yet to put in place.
    if (IoResult earlier = Finish(folder); !earlier.Ok()) return earlier;
    const std::optional<std::string> text = JournalText(files);
    if (!text) return IoResult::Failure("a file of the group is outside " + folder.string() + " or not UTF-8 text");
    const std::filesystem::path journal = folder / kJournalName;
    if (IoResult landed = Files::WriteTextAtomic(journal, *text); !landed.Ok())
        return IoResult::Failure(journal.string() + ": " + landed.Message());
    if (IoResult applied = Apply(folder, files); !applied.Ok())
        Log::Warning("Saved files: " + applied.Message() + "; the rest of the change is kept in " + journal.string() +
                     " and written by the next save or start.");
    return IoResult::Success();
}

IoResult FileGroup::Finish(const std::filesystem::path& folder) {
    const std::filesystem::path journal = folder / kJournalName;
    if (!Files::Exists(journal)) return IoResult::Success();
    const IoValue<std::string> text = Files::ReadText(journal);
    // An unreadable journal is not taken for a damaged one. It may hold a valid change, so it
    // stays in place, and Write refuses new groups until it can be read.
    if (!text.Ok()) return IoResult::Failure(journal.string() + " cannot be read: " + text.result.Message());
    const std::optional<std::vector<File>> files = ReadJournal(text.value);
    if (!files) {
        // Moving the journal away frees its name, so later calls to Write are not held up by it.
        const IoValue<std::filesystem::path> kept = Files::KeepAside(journal, kDamagedSuffix);
        if (!kept.Ok())
            return IoResult::Failure(journal.string() + " is damaged and cannot be kept aside: " + kept.result.Message());
        Log::Error("Saved files: " + journal.string() + " is not a journal of saves; it was kept as " +
                   kept.value.string() + " and the files it may name stay as they are.");
        return IoResult::Success();
    }
    if (IoResult applied = Apply(folder, *files); !applied.Ok())
        return IoResult::Failure("the unfinished change in " + journal.string() + " cannot be written (" +
                                 applied.Message() + ")");
    Log::Info("Saved files: the change an interrupted save left in " + journal.string() + " was finished.");
    return IoResult::Success();
}

} // namespace Engine::IO
