// The game's help pages open in the desktop's browser; when the desktop has
// nothing to open them with, the player is told where the page is instead of
// seeing nothing happen.
#pragma once

#include <string_view>

// relative: the page's path in the game folder, "\help\help.htm".
void OpenHelpPage(std::string_view relative);
