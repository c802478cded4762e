/*
 * Reads a regular file into memory up to a limit and reports failure in the result instead of
 * throwing.
 */
#include "frontend/file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileBytes ReadFileBytes(const std::string& path, std::size_t limit) {
    FileBytes file;
    // O_NONBLOCK keeps open from waiting for a writer when the path is a pipe; the check for a
    // regular file then turns the pipe away.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        file.Error = std::strerror(errno);
        return file;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.Error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        close(fd);
        return file;
    }
    // One byte more than the limit tells a file that is too long.
    file.Bytes.resize(limit + 1);
    std::size_t done = 0;
    while (done < file.Bytes.size()) {
        const ssize_t n = read(fd, file.Bytes.data() + done, file.Bytes.size() - done);
        // A signal may interrupt read before any data arrives; the same read is simply tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.Error = std::strerror(errno);
            file.Bytes.clear();
            close(fd);
            return file;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    file.Opened = true;
    // With limit 10 and a file of 25 bytes, 11 are read, Truncated is set and 10 are kept.
    file.Truncated = done > limit;
    file.Bytes.resize(done > limit ? limit : done);
    return file;
}
