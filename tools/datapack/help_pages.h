// The player's help: the help page with its unit card picture, the page the
// hidden score button opens, and the five quick-help pictures.
#pragma once

#include "folder_writer.h"

void WriteHelpPages(FolderWriter& folder);
