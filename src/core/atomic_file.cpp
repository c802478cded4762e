#include "core/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileWriteError("Could not write the file \"" + path + "\": " + std::strerror(error) + ".");
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// New files get the usual permissions; a replaced file keeps its own.
mode_t ModeFor(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder itself is on the disk.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The temporary of a write to `name` is ".name" + TemporaryMark + "XXXXXX",
// the six characters drawn by mkstemp. The mark tells the game's temporaries
// from those of other programs (a copy in progress, an editor's backup), which
// are never touched. A write holds a lock on its temporary until it is renamed
// or removed, so a temporary that can be locked is a leftover of a write that
// was cut short.
constexpr std::string_view TemporaryMark = ".karvossa-";
constexpr std::string_view TemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t DrawnLetters = 6;

// The name of the file whose write left `entry` behind, or empty when `entry`
// is not named like one of the game's temporaries.
std::string_view LeftoverTarget(std::string_view entry) {
    if (entry.size() < 1 + 1 + TemporaryMark.size() + DrawnLetters || entry.front() != '.') return {};
    const std::size_t mark = entry.size() - DrawnLetters - TemporaryMark.size();
    if (entry.substr(mark, TemporaryMark.size()) != TemporaryMark) return {};
    if (entry.substr(mark + TemporaryMark.size()).find_first_not_of(TemporaryLetters) !=
        std::string_view::npos)
        return {};
    return entry.substr(1, mark - 1);
}

// A write cleans up after the earlier writes of the same file and of files of
// the same kind (the same extension: the other saved games, the other score
// tables), never after anything else in the folder.
bool SameKind(std::string_view target, std::string_view name) {
    if (target == name) return true;
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    const std::string_view extension = name.substr(dot);
    return target.size() > extension.size() && target.ends_with(extension);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Removes the file only when it is a plain file of this user that no write
// holds; anything in doubt stays.
void RemoveLeftover(const std::string& path) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid()) return;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 && SameFile(opened, named))
        unlink(path.c_str());
    close(fd);
}

void RemoveLeftovers(const std::string& folder, std::string_view name) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view target = LeftoverTarget(entry->d_name);
        if (!target.empty() && SameKind(target, name)) RemoveLeftover(folder + "/" + entry->d_name);
    }
    closedir(dir);
}

// A new temporary, locked. Another program's clean-up may take a fresh
// temporary before its lock is on: then a new one is made.
int CreateTemporary(std::string& temporary, const std::string& pattern) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = pattern;
        const int fd = mkstemp(temporary.data());
        if (fd < 0) return -1;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Where the file system has no locks, nothing is taken for a leftover either.
            if (errno != EWOULDBLOCK) return fd;
            close(fd);
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (fstat(fd, &opened) == 0 && stat(temporary.c_str(), &named) == 0 && SameFile(opened, named))
            return fd;
        close(fd);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string folder = FolderOf(path);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string name = path.substr(path.find_last_of('/') + 1);
    RemoveLeftovers(folder, name);
    std::string temporary;
    const int fd = CreateTemporary(temporary, folder + "/." + name + std::string(TemporaryMark) + "XXXXXX");
    if (fd < 0) Fail(path, errno);

    int error = 0;
    if (fchmod(fd, ModeFor(path)) != 0 || !WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
    // Renamed while still open, so that its lock guards it to the end; the
    // bytes are on the disk by now.
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.c_str());
    close(fd);
    if (error != 0) Fail(path, error);
    SyncFolder(folder);
}
