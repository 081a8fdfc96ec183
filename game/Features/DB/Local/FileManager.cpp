#include "game/Features/DB/Local/FileManager.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace Game::DB {

using Engine::IO::Files;
using Engine::IO::IoResult;

std::string FileManager::GetFullPath(std::string_view fileName) {
    return (Engine::IO::DataFolder::Path() / fileName).string();
}

bool FileManager::WriteToFile(std::string_view fileName, std::string_view fileContents) {
    const std::string path = GetFullPath(fileName);
    EnsureFileExists(path);
    const IoResult written = Files::WriteTextAtomic(path, fileContents);
    if (!written.Ok()) HandleFileError("write", path, written);
    return written.Ok();
}

bool FileManager::LoadFromFile(std::string_view fileName, const std::function<void(const std::string&)>& callback) {
    const std::string path = GetFullPath(fileName);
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
