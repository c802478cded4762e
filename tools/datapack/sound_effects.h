// The unit sounds and the click, synthesised from noise and tones: the
// rounds of each gun, the booms of artillery and armour, jets passing over, a
// car's engine, a kiss, a gavel, a ricochet, a silenced shot, a switch's tick.
// Short, mono, the same bytes on every run.
#pragma once

#include "folder_writer.h"

void WriteSoundEffects(FolderWriter& folder);
