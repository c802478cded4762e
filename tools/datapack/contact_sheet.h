// One PNG of what was drawn, for people to look at: the world map, the region
// maps, the flag strip, every background, dialog picture, frame and strip,
// every unit picture, and at its foot the help's pictures of the game's screens.
#pragma once

#include "folder_writer.h"

#include <QImage>
#include <QRect>
#include <string>
#include <utility>
#include <vector>

// Leaves the foot of the sheet empty for the pictures of the screens.
void WriteContactSheet(const FolderWriter& folder, const std::string& path);
// Where the foot of a sheet of that height holds pictures of these sizes, in
// rows: the quick-help pages at half size, the card whole.
std::vector<QRect> ScreenPicturePlaces(int sheetHeight, const std::vector<QSize>& sizes);
// Draws the pictures, each named by its file, into the foot of the sheet
// written before; drawing them again replaces them.
void DrawScreenPicturesOnContactSheet(const std::string& path,
                                      const std::vector<std::pair<std::string, QImage>>& pictures);
