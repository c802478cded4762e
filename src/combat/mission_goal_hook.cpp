/*
 * Keeps one goal check for the battles and guards a mission result already set.
 */
#include "combat/mission_goal_hook.h"

namespace {
MissionGoalCheck installed = nullptr;
}

void SetMissionGoalCheck(MissionGoalCheck check) {
    installed = check;
}

void ReportToMissionGoal(u16 unitType, u8 mode) {
    if (!installed) return;
    // The check runs even when the result is already set, and the earlier value is put back
    // afterwards.
    const u8 before = GameState.MissionResult;
    installed(unitType, mode);
    if (before != 0) GameState.MissionResult = before;
}

void DecideMission(u8 result) {
    if (GameState.MissionResult == 0) GameState.MissionResult = result;
}
