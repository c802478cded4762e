/*
 * Passes questions about paths to stat() and, while at least one scope lives, keeps both good and
 * bad answers for repeats.
 */
#include "core/game_files.h"

#include "core/game_paths.h"

#include <cerrno>
#include <unordered_map>

namespace {
std::uint64_t checksMade = 0;
int scopes = 0;

struct Answer {
    bool found = false;
    int error = 0;
    struct stat info {};
};
std::unordered_map<std::string, Answer> answers; // while a scope lives
} // namespace

FileCheckScope::FileCheckScope() {
    ++scopes;
}

FileCheckScope::~FileCheckScope() {
    // Scopes may nest; only the end of the last one forgets the answers, together with the
    // resolved paths built on them.
    if (--scopes == 0) {
        answers.clear();
        ForgetResolvedPaths();
    }
}

bool FileChecksKept() {
    return scopes > 0;
}

bool CheckFile(const std::string& path, struct stat& info) {
    if (scopes > 0) {
        const auto kept = answers.find(path);
        if (kept != answers.end()) {
            info = kept->second.info;
            // Restores errno too, so a repeated failure looks to the caller like the first.
            errno = kept->second.error;
            return kept->second.found;
        }
    }
    ++checksMade;
    const bool found = stat(path.c_str(), &info) == 0;
    if (scopes > 0) answers.emplace(path, Answer{found, found ? 0 : errno, info});
    return found;
}

std::uint64_t FileChecksMade() {
    return checksMade;
}

bool GameFileExists(std::string_view relative) {
    try {
        struct stat info {};
        // A folder of that name does not count as a file.
        return CheckFile(ResolveGamePath(relative), info) && S_ISREG(info.st_mode);
    } catch (const GamePathError&) {
        return false; // a path that would leave the game folder names nothing there
    }
}
