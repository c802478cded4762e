// Makes the generated game folder the current one: the build's own, or the
// one KARVOSSA_GAME_FOLDER in the environment names. False, with a word on
// the error stream, when there is none.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

inline bool EnterGameFolder() {
    const char* given = std::getenv("KARVOSSA_GAME_FOLDER");
    const std::filesystem::path folder = given && *given ? given : KARVOSSA_GAME_FOLDER;
    if (!std::filesystem::exists(folder / "SLI")) {
        std::fprintf(stderr, "no generated game folder at %s\n", folder.c_str());
        return false;
    }
    std::filesystem::current_path(folder);
    return true;
}
