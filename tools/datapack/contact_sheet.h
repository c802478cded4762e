// One PNG of what was drawn, for people to look at: the world map, the region
// maps, the flag strip, every background, dialog picture, frame and strip,
// and every unit picture.
#pragma once

#include "folder_writer.h"

#include <string>

void WriteContactSheet(const FolderWriter& folder, const std::string& path);
