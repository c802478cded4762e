// Whether a data file of the game folder is there, for the pictures that are
// looked for before they are loaded.
#pragma once

#include <string_view>

// True when the path of the game folder names an existing regular file.
bool GameFileExists(std::string_view relative);
