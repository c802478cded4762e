// The political crises a mission starts with, by the mission's world code.
#pragma once

#include "core/game_records.h"

// Clears WorldSituationQuota and fills it from the preset of the world code;
// a code without a preset leaves a world at peace.
void FillWorldSituationQuota(u16 worldCode);
