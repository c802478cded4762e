// The player's help: the help page and the page the hidden score button
// opens. Their pictures of the game's screens and cards are drawn by the
// game's own windows afterwards (tools/datapack/screens).
#pragma once

#include "folder_writer.h"

void WriteHelpPages(FolderWriter& folder);
