// The picture fuzz target's seed files.
#pragma once

#include <string>

// Writes small pictures of every kind the game folder holds into folder:
// BMP, GIF and JPEG by the game folder's own writers, a progressive JPEG and
// a palette BMP by Qt's, and strips of the game's cell grids.
void WritePictureSeeds(const std::string& folder);
