// Which folders the game's file checks depend on, watched for changes, so that
// the answers about the game's files can be kept from one paint to the next
// while nothing on disk changed: a picture replaced, added or removed, or a
// folder renamed, is seen at the next paint.
#pragma once

#include <string>

// Watches the folder holding an absolute path for changes to its entries, and
// each folder above it for being renamed or removed. False when the watch
// could not be set up (answers about that path must then not be kept).
bool WatchFoldersOf(const std::string& absolutePath);

// True when a watched folder changed since the last call, or when the watch
// does not work: then every kept answer is to be forgotten.
bool WatchedFoldersChanged();
