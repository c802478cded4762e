// Which units the computer side brings to an encounter.
#pragma once

#include "core/game_records.h"

// The force level 1..9 from the ratings of the encounter's country.
u8 ComputeEnemyForceLevel(u8 event);
// Fills the encounter's three enemy stacks: a group's own members, else a
// force template of the event's kind and level.
void GenerateEnemyForce(u16 event);
