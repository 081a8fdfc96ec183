/*
 * Holds an exclusive flock on a file in the data folder from constructor to destructor. The
 * descriptor stays open exactly while the status is Held.
 */
#include "engine/io/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine::IO {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Never through a link: the lock file is ours alone.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (_fd < 0) {
        _problem = file.string() + ": " + std::error_code(errno, std::generic_category()).message();
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _status = Status::Held;
        return;
    }
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(_fd);
    _fd = -1;
    if (error == EWOULDBLOCK) {
        _status = Status::InUse;
        return;
    }
    _problem = file.string() + ": " + std::error_code(error, std::generic_category()).message();
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock. The file stays: were it deleted, two processes could lock
    // different files under one name.
    if (_fd >= 0) ::close(_fd);
}

} // namespace Engine::IO
