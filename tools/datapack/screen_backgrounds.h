// The backgrounds of the screens, each painted for its screen: the menu's city
// at dusk with its logo, the mission board, the agency's office, the
// briefing room, the night city of the end of mission, the score tables'
// sky, the station hangar, the three battlefields and the dialogs' skies.
// Where a screen writes text, the picture keeps a calm area in a tone that
// the text's colour reads on.
#pragma once

#include "folder_writer.h"

void DrawScreenBackgrounds(FolderWriter& folder);
