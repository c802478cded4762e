// What the group and region location codes cover.
#pragma once

#include "core/game_records.h"

// True when code is a filled country group (151..170) that holds the country,
// or a region code (201..210) whose region is the country's.
bool GroupOrRegionHolds(u8 code, int country);
