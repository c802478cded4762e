// The game's 31 windows, created once at start in this order; the first,
// the main menu, is the application's main window.
#pragma once

void CreateGameWindows();
