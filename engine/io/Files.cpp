/*
 * Wraps POSIX calls and std::filesystem so that errors come back as results. An atomic write runs
 * in a fixed order: create a temporary file, write, sync, close, rename, sync the folder. Renaming
 * before the sync could leave the target's name on incomplete data after a power loss.
 * SimulatedWriteCrash is asked just before a rename or a deletion, so a save can be stopped
 * between two steps with the disk left as a crash would leave it.
 */
#include "engine/io/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "engine/io/SimulatedWriteCrash.h"

namespace Engine::IO {
namespace {

// How many random temporary names a write tries before it gives up.
constexpr int kTemporaryNameAttempts = 100;

IoResult FailureFrom(int error) { return IoResult::Failure(std::error_code(error, std::generic_category()).message()); }
IoResult FailureFrom(const std::error_code& error) { return IoResult::Failure(error.message()); }
// Reads errno, so call it straight after the failing call, before anything else can change the
// value.
IoResult LastFailure() { return FailureFrom(errno); }

/// Closes its descriptor when it goes, unless Close() already did and reported how that went.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Without this check, a self-move would close the descriptor it is meant to keep.
        if (this != &other) {
            if (_fd >= 0) ::close(_fd);
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }

    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    IoResult Close() {
        const int fd = _fd;
        // Forgotten before closing, so the destructor does not close the same number again; by
        // then it could belong to another open file. Needs a valid descriptor, as closing -1 is
        // itself a failure.
        _fd = -1;
        return ::close(fd) == 0 ? IoResult::Success() : LastFailure();
    }

private:
    int _fd;
};

IoResult WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastFailure();
        }
        // A write may take fewer bytes than offered: if 4 of 10 are accepted, the loop goes on
        // with the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return IoResult::Success();
}

// A name no one can guess, so that nothing can be planted there in advance.
std::string RandomHex() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        // Still unique to this process, if not unguessable.
        static std::atomic<std::uint64_t> counter{0};
        // The process id fills the upper half and the counter the lower: process 5 gets
        // 0000000500000001 on its first use of this branch. The counter is atomic, so threads draw
        // different values.
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^ ++counter;
    }
    char text[17];
    // Padded with zeros to 16 digits, plus the terminator. IsTemporaryName relies on that fixed
    // length and on lowercase digits.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

/// A new file beside `file`, made by this call: a name that is taken (by a link, a file, a
/// leftover) is never opened, followed or truncated, so two writers never share one.
IoValue<std::filesystem::path> CreateTemporaryBeside(const std::filesystem::path& file, Descriptor& fd) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::filesystem::path temporary = file;
        temporary += std::string(Files::kTemporaryInfix) + RandomHex();
        fd = Descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (fd.Valid()) return {std::move(temporary), IoResult::Success()};
        // A taken name is worth another try; another error, such as a missing folder, is answered
        // at once. errno is still the one from open, because destroying or replacing an invalid
        // Descriptor makes no system call.
        if (errno != EEXIST) return {{}, LastFailure()};
    }
    return {{}, IoResult::Failure("no free temporary name beside " + file.string())};
}

IoResult WriteAndSync(int fd, std::string_view text) {
    if (IoResult written = WriteAll(fd, text); !written.Ok()) return written;
    if (::fsync(fd) != 0) return LastFailure();
    return IoResult::Success();
}

// Makes a finished rename or a new entry durable. Best effort: by now the change is made, and a
// failure here cannot be undone by the caller.
void SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare "save.json" is empty and means the working directory.
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

// A name WriteTextAtomic makes: anything, kTemporaryInfix, then 16 hexadecimal digits.
bool IsTemporaryName(std::string_view name) {
    constexpr std::size_t kDigits = 16;
    // Searches from the end, as the target's own name may contain the infix.
    // "a.json.tmp-0123456789abcdef" has 27 characters with the infix at 6, so 27 - 6 - 5 = 16
    // digits remain and it matches; "a.json.tmp-12" leaves 2 and does not.
    const std::size_t infix = name.rfind(Files::kTemporaryInfix);
    if (infix == std::string_view::npos || name.size() - infix - Files::kTemporaryInfix.size() != kDigits) return false;
    return name.find_first_not_of("0123456789abcdef", infix + Files::kTemporaryInfix.size()) == std::string_view::npos;
}

bool NameTaken(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at a link itself, not its target, so a dangling link also counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

bool Files::Exists(const std::filesystem::path& path) { return NameTaken(path); }

IoResult Files::CreateEmpty(const std::filesystem::path& file) {
    // O_EXCL makes the check for an existing file and the creation a single step.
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
        // Zero bytes mean the end of the file, so an empty file is a success with an empty text.
        if (count == 0) return {std::move(text), IoResult::Success()};
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

IoResult Files::WriteTextAtomic(const std::filesystem::path& file, std::string_view text) {
    Descriptor fd;
    const IoValue<std::filesystem::path> created = CreateTemporaryBeside(file, fd);
    if (!created.Ok()) return created.result;
    const std::filesystem::path& temporary = created.value;
    IoResult written = WriteAndSync(fd.Get(), text);
    // A failed close counts as a failed write, so the target is replaced only after every step on
    // the temporary file has succeeded.
    if (written.Ok()) written = fd.Close();
    if (!written.Ok()) {
        ::unlink(temporary.c_str());
        return written;
    }
    // Leaves the temporary file behind on purpose, unlike the real failures around it;
    // DeleteTemporaryLeftovers can remove it later.
    if (SimulatedWriteCrash::StopsNextStep()) return IoResult::Failure(SimulatedWriteCrash::kMessage);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // The message is taken before unlink, which may change errno.
        IoResult failure = LastFailure();
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(file.parent_path());
    return IoResult::Success();
}

IoResult Files::DeleteFile(const std::filesystem::path& file) {
    if (SimulatedWriteCrash::StopsNextStep()) return IoResult::Failure(SimulatedWriteCrash::kMessage);
    if (::unlink(file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return IoResult::Success();
    }
    return errno == ENOENT ? IoResult::Success() : LastFailure();
}

IoValue<std::filesystem::path> Files::KeepAside(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path base = path;
    base += suffix;
    for (int number = 0; number < Files::kMaxKeptCopies; ++number) {
        std::filesystem::path candidate = base;
        if (number > 0) candidate += "." + std::to_string(number);
        // rename would silently replace an existing file, so taken names are passed over. With the
        // suffix ".damaged", "a.json" becomes "a.json.damaged", or "a.json.damaged.1" if that
        // exists.
        if (NameTaken(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) != 0) return {{}, LastFailure()};
        return {std::move(candidate), IoResult::Success()};
    }
    return {{}, IoResult::Failure("every name from " + base.string() + " to ." + std::to_string(Files::kMaxKeptCopies - 1) +
                                  " is taken")};
}

bool Files::DirectoryExists(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

IoResult Files::CreateDirectories(const std::filesystem::path& folder) {
    // From the outermost missing folder inwards, each made durable in its parent: a crash after a
    // save into a new folder must not lose the folder, and the save with it.
    std::vector<std::filesystem::path> missing;
    // Collects from the innermost folder outwards: for "/a/b/c" with only "/a" present, the list
    // is "/a/b/c", "/a/b", and the loop below walks it backwards. A relative path ends when its
    // parent is empty.
    for (std::filesystem::path at = folder; !at.empty() && !DirectoryExists(at); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this the loop could run forever.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder meanwhile. The next
        // check tells that apart from a plain file holding the name.
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) return LastFailure();
        if (!DirectoryExists(*it)) return FailureFrom(ENOTDIR);
        SyncFolder(it->parent_path());
    }
    return IoResult::Success();
}

IoResult Files::DeleteDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    // Removes a link inside the folder without touching what it points to.
    std::filesystem::remove_all(folder, error);
    return error ? FailureFrom(error) : IoResult::Success();
}

int Files::DeleteTemporaryLeftovers(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    int deleted = 0;
    std::error_code error;
    // Stops at the first error, so the answer counts the deletions made up to then; a missing
    // folder gives 0.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        std::error_code typeError;
        // is_directory follows links, so the second test lets a link to a folder through to the
        // name check, to be deleted as a link.
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) continue;
        if (IsTemporaryName(it->path().filename().string()) && ::unlink(it->path().c_str()) == 0) ++deleted;
    }
    return deleted;
}

} // namespace Engine::IO
