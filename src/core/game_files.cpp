#include "core/game_files.h"

#include "core/game_paths.h"

namespace {
std::uint64_t checksMade = 0;
}

bool CheckFile(const std::string& path, struct stat& info) {
    ++checksMade;
    return stat(path.c_str(), &info) == 0;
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
