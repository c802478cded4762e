// The game runs with its game folder (pictures, tables, help) as the current
// folder. Started anywhere else, or on a folder that lacks files, it tells the
// player so, where it looked, and how the folder is made, instead of naming
// the first picture it could not read.
#pragma once

#include <functional>
#include <string>

// Runs `start` (the start-up chain) when `folder` looks like a game folder.
// Returns the report for the player when it does not, or when `start` failed
// on it; empty when the game can start.
std::string StartInGameFolder(const std::string& folder, const std::function<void()>& start);
