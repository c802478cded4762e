// The unit sounds and the click, synthesised: shots, bursts, booms, engines,
// a kiss, a gavel.
#pragma once

#include "folder_writer.h"

void WriteSoundEffects(FolderWriter& folder);
