#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/IoResult.h"

namespace Game::DB {

/// Whole text files in the persistent data folder, with every failure logged as
/// "Failed to <operation> file at <path>. Exception: <message>" and never thrown.
class FileManager {
public:
    FileManager() = delete;

    /// The persistent data folder joined with `fileName`.
    static std::string GetFullPath(std::string_view fileName);
    /// Replaces the file's whole text, atomically: a failed or interrupted write leaves the previous
    /// content whole. A missing file (and the data folder) is created first. Answers whether the
    /// new text landed, or was held by the open SaveTogether.
    static bool WriteToFile(std::string_view fileName, std::string_view fileContents);
    /// The same save, logging nothing, with the folders `fileName` names made when missing. Inside
    /// an open SaveTogether the text is held there instead. A group of saves a crash left unfinished
    /// is finished first; while it cannot be, no save lands.
    static Engine::IO::IoResult Save(std::string_view fileName, std::string_view text);
    /// Reads the file's whole text and hands it to `callback` (which may be empty) before returning.
    /// A missing file is first created empty; a file that cannot be read gives the empty text.
    /// Answers whether the text was read, so that a caller can tell an unreadable file from an empty one.
    static bool LoadFromFile(std::string_view fileName, const std::function<void(const std::string&)>& callback);

private:
    static void EnsureFileExists(const std::string& path);
    static void HandleFileError(std::string_view operation, const std::string& path, const Engine::IO::IoResult& error);
};

} // namespace Game::DB
