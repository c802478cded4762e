// Where the build writes the game folder (beside the test programs' folder),
// and a game set up from it as the program starts one.
#pragma once

#include "core/game_setup.h"
#include "core/windows/shared_images.h"

#include <filesystem>

inline std::filesystem::path GeneratedGameFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path().parent_path() / "game";
}

// The game's tables, then the shared pictures from the folder, which becomes the game folder.
inline void StartGameIn(const std::filesystem::path& folder) {
    InitGameData();
    GameFolder = folder.string();
    LoadSharedImages();
}
