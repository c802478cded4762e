// The window backgrounds, frames, labels, banknotes, stations, flights and
// encounter pictures: drawn scenes in one look (dusk skies, city skylines,
// steel frames and brass plates) for a game about an agency, trade and conflict.
#pragma once

#include "folder_writer.h"

// Draws every picture of the manifest that is not a map, a strip, a unit
// picture or a help picture.
void DrawScenery(FolderWriter& folder);
