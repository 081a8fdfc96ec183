/*
 * Wraps POSIX and std::filesystem calls so that each failure becomes an IoResult. Descriptors
 * opened here are owned by a Descriptor, which lets a function return early from any step without
 * leaking one. WriteTextAtomic is the central path: it fills and syncs a temporary file, renames
 * it over the target, then syncs the folder that holds the name. KeepAside uses the same rename to
 * move a file or folder to a free name.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include "engine/io/SimulatedWriteCrash.h"

namespace Engine::IO {
namespace {

// How many numbered names KeepAside tries before it gives up.
constexpr int kMaxKeptCopies = 1000;

IoResult FailureFrom(int error) { return IoResult::Failure(std::error_code(error, std::generic_category()).message()); }
IoResult FailureFrom(const std::error_code& error) { return IoResult::Failure(error.message()); }
// Reads errno, so it must run before another system call can change it. In a return statement the
// result is built before local Descriptors are destroyed, so their close cannot alter the message.
IoResult LastFailure() { return FailureFrom(errno); }

/// Closes its descriptor when it goes, unless Close() already did and reported how that went.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    IoResult Close() {
        const int fd = _fd;
        // Given up before the close, so the destructor does not close the same number again, even
        // when this close fails. By then the number could belong to another open file.
        _fd = -1;
        return ::close(fd) == 0 ? IoResult::Success() : LastFailure();
    }

private:
    int _fd;
};

// A single write may take only part of the text, so the loop drops what was taken and sends the
// rest: if 4 of 10 bytes go out, the next call starts at the fifth with 6 left. Empty text
// succeeds without a call.
IoResult WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return LastFailure();
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return IoResult::Success();
}

// The file is closed explicitly at the end because a close can report a write error, which the
// destructor would drop.
IoResult WriteAndSync(const std::filesystem::path& file, std::string_view text) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) return LastFailure();
    if (IoResult written = WriteAll(fd.Get(), text); !written.Ok()) return written;
    if (::fsync(fd.Get()) != 0) return LastFailure();
    return fd.Close();
}

// Makes a finished rename durable. Best effort: by now the target already holds the new text, and
// a failure here cannot be undone by the caller.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

// Looks at the link itself and does not follow it, so a dangling symbolic link also counts as
// taken. Following it would make the name look free, and a rename would then replace the link.
bool NameTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

bool Files::Exists(const std::filesystem::path& path) { return NameTaken(path); }

IoResult Files::CreateEmpty(const std::filesystem::path& file) {
    // O_EXCL makes the check and the creation one step, so two callers cannot both create the
    // file.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return LastFailure();
    return fd.Close();
}

IoValue<std::string> Files::ReadText(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return {{}, LastFailure()};
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return {{}, LastFailure()};
        }
        // A count of zero is the end of the file. An empty file therefore succeeds with empty
        // text, and a failure midway returns none of the text read so far.
        if (count == 0) return {std::move(text), IoResult::Success()};
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

IoResult Files::WriteTextAtomic(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    temporary += kTemporarySuffix;
    if (IoResult written = WriteAndSync(temporary, text); !written.Ok()) {
        ::unlink(temporary.c_str());
        return written;
    }
    // Returns without the unlink that the real failures do, since a crash would leave the
    // temporary file behind too.
    if (SimulatedWriteCrash::Active()) return IoResult::Failure(SimulatedWriteCrash::kMessage);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Taken before the unlink, which may overwrite errno.
        IoResult failure = LastFailure();
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(file.parent_path());
    return IoResult::Success();
}

IoResult Files::DeleteFile(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return IoResult::Success();
    return LastFailure();
}

IoValue<std::filesystem::path> Files::KeepAside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path base = path;
    base += suffix;
    // Number 0 is the bare suffix. With ".damaged" and both "a.damaged" and "a.damaged.1" taken,
    // the file "a" becomes "a.damaged.2". A failed rename ends the search at once; only a taken
    // name moves it on.
    for (int number = 0; number < kMaxKeptCopies; ++number) {
        std::filesystem::path candidate = base;
        if (number > 0) candidate += "." + std::to_string(number);
        if (NameTaken(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return {{}, LastFailure()};
        return {std::move(candidate), IoResult::Success()};
    }
    return {{}, IoResult::Failure("every name from " + base.string() + " to ." + std::to_string(kMaxKeptCopies - 1) +
                                  " is taken")};
}

bool Files::DirectoryExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

IoResult Files::CreateDirectories(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error ? FailureFrom(error) : IoResult::Success();
}

IoResult Files::DeleteDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return error ? FailureFrom(error) : IoResult::Success();
}

} // namespace Engine::IO
