// The game's help pages open in the desktop's browser. When the page is not in
// the game folder, or the desktop cannot show it, the player is told which,
// and where the page is or should be, instead of seeing nothing happen.
#pragma once

#include <string_view>

// relative: the page's path in the game folder, "\help\help.htm".
void OpenHelpPage(std::string_view relative);
