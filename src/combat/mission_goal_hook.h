// The battles report destroyed units and won country actions to the
// mission's goal check, which the campaign installs.
#pragma once

#include "core/game_records.h"

using MissionGoalCheck = void (*)(u16 unitType, u8 mode);
// Installs the goal check; nullptr leaves the battles without one.
void SetMissionGoalCheck(MissionGoalCheck check);
// Runs the installed check. Once a battle has decided the mission, a later
// step never turns the result over.
void ReportToMissionGoal(u16 unitType, u8 mode);
// Sets the mission's result unless it is already decided.
void DecideMission(u8 result);
