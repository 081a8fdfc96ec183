#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace TestSupport {

/// Keeps `folder` from being deleted while it lives, even by root where the file system allows:
/// a file in it is marked immutable; for other users the folder is made read-only instead. Undone
/// when it goes, so the test's temporary folder can be cleared.
class UndeletableFolder {
public:
    explicit UndeletableFolder(std::filesystem::path folder) : _folder(std::move(folder)), _pinned(_folder / "pinned.json") {
        std::filesystem::create_directories(_folder);
        std::ofstream(_pinned) << "{}";
        _immutable = SetImmutable(true);
        if (!_immutable && ::geteuid() != 0) _readOnly = ::chmod(_folder.c_str(), 0500) == 0;
    }
    ~UndeletableFolder() {
        if (_immutable) SetImmutable(false);
        if (_readOnly) ::chmod(_folder.c_str(), 0700);
    }
    UndeletableFolder(const UndeletableFolder&) = delete;
    UndeletableFolder& operator=(const UndeletableFolder&) = delete;

    /// Whether the folder is really kept: some file systems have no immutable files.
    bool Works() const { return _immutable || _readOnly; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(_pinned.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path _folder;
    std::filesystem::path _pinned;
    bool _immutable = false;
    bool _readOnly = false;
};

} // namespace TestSupport
