#include "core/game_files.h"

#include "core/game_paths.h"

#include <filesystem>

bool GameFileExists(std::string_view relative) {
    std::error_code error;
    try {
        return std::filesystem::is_regular_file(ResolveGamePath(relative), error);
    } catch (const GamePathError&) {
        return false; // a path that would leave the game folder names nothing there
    }
}
