#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace Engine::IO::Testing {

/// A fresh, empty data folder for one test; the folder in use before comes back when it goes.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() : _previous(DataFolder::Path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lane-defence-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        _path = pattern;
        DataFolder::SetPath(_path);
    }
    ~TemporaryDataFolder() {
        DataFolder::SetPath(_previous);
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }
    void Write(const std::filesystem::path& name, const std::string& bytes) const;
    std::string Read(const std::filesystem::path& name) const;

    /// A folder that can never be made, even by root: its parent is a regular file.
    std::filesystem::path UncreatableFolder() const {
        std::ofstream(_path / "not-a-folder") << "x";
        return _path / "not-a-folder" / "data";
    }

    /// Takes every name that Files::KeepAside would move `file` to ("<file>.damaged", then ".1" to
    /// ".999"), so that the file can be written but never moved aside; answers the message a move
    /// aside then fails with.
    static std::string TakeEveryKeptName(const std::filesystem::path& file) {
        const std::string kept = file.string() + ".damaged";
        std::filesystem::create_directories(file.parent_path());
        for (int number = 0; number < Files::kMaxKeptCopies; ++number)
            std::ofstream(number == 0 ? kept : kept + "." + std::to_string(number));
        return "every name from " + kept + " to ." + std::to_string(Files::kMaxKeptCopies - 1) + " is taken";
    }

private:
    std::filesystem::path _previous;
    std::filesystem::path _path;
};

/// Writes `bytes` to `file` exactly, creating its folder (test set-up, outside the code under test).
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

/// The exact bytes of `file` (empty when it is missing).
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The names in `folder`, sorted, to check that nothing stray was left there.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline void TemporaryDataFolder::Write(const std::filesystem::path& name, const std::string& bytes) const {
    WriteBytes(_path / name, bytes);
}
inline std::string TemporaryDataFolder::Read(const std::filesystem::path& name) const { return ReadBytes(_path / name); }

} // namespace Engine::IO::Testing
