#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::IO {

/// One game to a data folder: while a lock lives, another process (or another lock in this one)
/// asking for the same folder is refused instead of racing it on the same files. The kernel
/// releases the lock when the process ends, however it ends.
class DataFolderLock {
public:
    /// The empty file beside the saves that the lock is taken on.
    static constexpr std::string_view kFileName = "lane-defence.lock";

    enum class Status {
        Held,   // this lock holds the folder
        InUse,  // someone else holds it
        Failed, // the lock file could not be made or locked; Problem() says why
    };

    /// Tries once, without waiting, to lock `folder`, which must exist.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status GetStatus() const { return _status; }
    /// The system's message when the status is Failed; empty otherwise.
    const std::string& Problem() const { return _problem; }

private:
    int _fd = -1;
    Status _status = Status::Failed;
    std::string _problem;
};

} // namespace Engine::IO
