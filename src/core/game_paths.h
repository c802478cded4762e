// The one resolver of the game's data paths. The game names its files in
// mixed case and with both separators ("\SLI\ROB\9E\a21.bin", "/BIN/BAZ/SK101.OBJ");
// on Linux each segment is matched case-insensitively against what is there.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class GamePathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Resolves a relative data path against GameFolder. Either separator, doubled
// separators folded; a segment that matches nothing keeps its spelling (a file
// about to be created). Refuses ".." and drive or absolute forms, so a path
// of the game's never leaves the game folder.
std::string ResolveGamePath(std::string_view relative);

// The same against any folder. While file checks are kept (a paint), a path
// is resolved once and the answer kept.
std::string ResolvePathIn(const std::string& folder, std::string_view relative);

// Drops the kept answers; called when file checks stop being kept.
void ForgetResolvedPaths();
