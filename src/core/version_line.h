// The version line of the main menu and the version box.
#pragma once

#include <string>

// "Version: 1.10.0.3": the three version parts of Settings without separators between them.
std::string VersionLine();
