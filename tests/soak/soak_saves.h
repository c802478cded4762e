// A save from the hub and a load from the main menu, at a random point of a
// soak game: the loaded game must give back every saved record.
#pragma once

#include "soak_choices.h"

#include <string>

// Saves the running game to `path`, loads it back (after the menu's reset of
// the game when `throughMenu`) and compares every record field by field.
// Throws a SoakFinding naming the first record that came back otherwise.
void SaveAndLoadBack(const std::string& path, bool throughMenu);
