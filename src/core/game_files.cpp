#include "core/game_files.h"

#include "core/folder_watch.h"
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
    bool lasting = false; // its folders are watched: kept beyond the scope until they change
};
std::unordered_map<std::string, Answer> answers; // while a scope lives, and the lasting ones after

void ForgetAnswers(bool lastingToo) {
    if (lastingToo) {
        answers.clear();
    } else {
        for (auto it = answers.begin(); it != answers.end();)
            it = it->second.lasting ? std::next(it) : answers.erase(it);
    }
    ForgetResolvedPaths(lastingToo);
}
} // namespace

FileCheckScope::FileCheckScope() {
    if (scopes++ == 0 && WatchedFoldersChanged()) ForgetAnswers(true);
}

FileCheckScope::~FileCheckScope() {
    if (--scopes == 0) ForgetAnswers(false);
}

bool FileChecksKept() {
    return scopes > 0;
}

bool CheckFile(const std::string& path, struct stat& info) {
    if (scopes > 0) {
        const auto kept = answers.find(path);
        if (kept != answers.end()) {
            info = kept->second.info;
            errno = kept->second.error;
            return kept->second.found;
        }
    }
    ++checksMade;
    const bool found = stat(path.c_str(), &info) == 0;
    if (scopes > 0) {
        const int error = found ? 0 : errno;
        answers.emplace(path, Answer{found, error, info, WatchFoldersOf(path)});
        errno = error;
    }
    return found;
}

std::uint64_t FileChecksMade() {
    return checksMade;
}

bool GameFileExists(std::string_view relative) {
    try {
        struct stat info {};
        return CheckFile(ResolveGamePath(relative), info) && S_ISREG(info.st_mode);
    } catch (const GamePathError&) {
        return false; // a path that would leave the game folder names nothing there
    }
}
