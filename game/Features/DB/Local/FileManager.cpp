/*
 * Turns file names into paths under the data folder and reads or replaces whole texts there.
 * WriteToFile and LoadFromFile log their failures, while Save hands its IoResult back in silence
 * for the caller to report. Both ways of writing end in Save, which asks SaveTogether::Open first
 * and so settles whether a text goes to the disk or into the open group.
 */
#include "game/Features/DB/Local/FileManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileGroup.h"
#include "engine/io/Files.h"
#include "game/Features/DB/Local/SaveTogether.h"

namespace Game::DB {

using Engine::IO::Files;
using Engine::IO::IoResult;

std::string FileManager::GetFullPath(std::string_view fileName) {
    return (Engine::IO::DataFolder::Path() / fileName).string();
}

bool FileManager::WriteToFile(std::string_view fileName, std::string_view fileContents) {
    const std::string path = GetFullPath(fileName);
    // With a group open the text is only held, so no empty file is made here that a dropped group
    // would leave behind.
    if (!SaveTogether::Open()) EnsureFileExists(path);
    const IoResult written = Save(fileName, fileContents);
    if (!written.Ok()) HandleFileError("write", path, written);
    return written.Ok();
}

IoResult FileManager::Save(std::string_view fileName, std::string_view text) {
    // The text is copied into the group, so the caller's view need not outlive this call. Success
    // here means held, not written: a disk failure shows up only when the group is committed.
    if (SaveTogether* group = SaveTogether::Open()) {
        group->Hold(fileName, std::string(text));
        return IoResult::Success();
    }
    const std::filesystem::path folder = Engine::IO::DataFolder::Path();
    // A save landing under an unfinished group would be overwritten when the group is finished.
    if (IoResult earlier = Engine::IO::FileGroup::Finish(folder); !earlier.Ok()) return earlier;
    const std::filesystem::path path = folder / fileName;
    IoResult written = Files::CreateDirectories(path.parent_path());
    if (written.Ok()) written = Files::WriteTextAtomic(path, text);
    return written;
}

bool FileManager::LoadFromFile(std::string_view fileName, const std::function<void(const std::string&)>& callback) {
    const std::string path = GetFullPath(fileName);
    // A failed creation is only logged; the read below then decides what the caller is told.
    EnsureFileExists(path);
    Engine::IO::IoValue<std::string> read = Files::ReadText(path);
    if (!read.Ok()) {
        HandleFileError("read", path, read.result);
        read.value.clear();
    }
    if (callback) callback(read.value);
    return read.Ok();
}

void FileManager::EnsureFileExists(const std::string& path) {
    if (Files::Exists(path)) return;
    IoResult created = Files::CreateDirectories(std::filesystem::path(path).parent_path());
    if (created.Ok()) created = Files::CreateEmpty(path);
    if (!created.Ok()) HandleFileError("create", path, created);
}

void FileManager::HandleFileError(std::string_view operation, const std::string& path, const IoResult& error) {
    Engine::Log::Error("Failed to " + std::string(operation) + " file at " + path + ". Exception: " + error.Message());
}

} // namespace Game::DB
