/*
 * Looks for the SLI and BIN folders before running the start-up chain, and turns a missing folder
 * or an exception from the chain into one report text.
 */
#include "frontend/windows/game_folder_check.h"

#include "core/game_paths.h"

#include <exception>
#include <filesystem>

namespace {

const char* const HowToMakeIt = "The game folder is built by ./play.sh, run in the game's source folder: it "
                                "builds the game and its game folder (build/game) and starts the game there.";

bool HasFolder(const std::string& folder, const char* name) {
    std::error_code error;
    // The error_code overload answers false for a path that is missing or cannot be queried, where
    // the plain one could throw.
    return std::filesystem::is_directory(ResolvePathIn(folder, name), error);
}

} // namespace

std::string StartInGameFolder(const std::string& folder, const std::function<void()>& start) {
    if (!HasFolder(folder, "SLI") || !HasFolder(folder, "BIN"))
        return "The game folder was not found. It was looked for in the current folder:\n" + folder +
               "\nwhich holds no SLI and BIN folders.\n\n" + HowToMakeIt;
    try {
        start();
        // Exceptions not derived from std::exception pass on to the caller.
        return {};
    } catch (const std::exception& error) {
        return "The game folder is incomplete:\n" + folder + "\n" + error.what() + "\n\n" + HowToMakeIt;
    }
}
