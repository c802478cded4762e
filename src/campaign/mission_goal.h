// The mission check: the one place where a mission is won by its goal or
// lost by its deadline, the agency's own character or its last cargo plane.
#pragma once

#include "core/game_records.h"

// What the check is told besides the records: a won bank robbery or coup.
constexpr u8 GoalModePlain = 0, GoalModeBankRobbed = 1, GoalModeCoupWon = 2;

// Evaluates the goal after a sale, a station purchase, a destroyed unit of
// either side (unitType, else 0), a won country action (mode) or a day, and
// sets GameState.MissionResult to 1 (won) or 255 (lost). A decided mission
// stays as it is.
void CheckMissionGoal(u16 unitType, u8 mode);

// Won (1) or lost (255): the screens then close the hub into the mission's end.
bool MissionDecided();
