/*
 * Sets GameState.MissionResult once: each check tests the goal first and the losses only after it,
 * so an event that would do both counts as a win. Later calls return at once.
 */
#include "campaign/mission_goal.h"

#include "combat/cargo_planes.h"
#include "core/agency_profit.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"

namespace {

int StationsOfType(u16 type) {
    int count = 0;
    for (const StationRecord& station : Stations)
        if (station.Type != 0 && station.Type == type) ++count;
    return count;
}

bool GoalReached(u16 unitType, u8 mode) {
    const GameStateRecord& g = GameState;
    switch (g.MissionGoal) {
    // GoalAmount is in thousands: 500 asks for a profit of 500,000.
    case GoalQuickProfit: return ComputeProfit() >= static_cast<i32>(g.GoalAmount) * 1000;
    // No unit destroyed is no target destroyed, even for a goal without a target.
    case GoalFindAndDestroy: return unitType != 0 && unitType == g.GoalTarget;
    case GoalEstablishBase: return StationsOfType(g.GoalTarget) >= g.GoalAmount;
    case GoalRobBank: return g.GoalTarget == g.CurrentCountry && mode == GoalModeBankRobbed;
    case GoalFindAndRescue: return false;
    // With a DeadlineDay of 30 this is won on day 31, the day on which MissionLost would also
    // report a loss; testing the goal first is what decides it.
    case GoalMakeProfit: return g.Day > g.DeadlineDay;
    case GoalOverthrowGovernment: return g.GoalTarget == g.CurrentCountry && mode == GoalModeCoupWon;
    default: return false;
    }
}

bool IsKnownCargoPlane(u16 unitType) {
    // Contains comes before IsCargoPlaneType, so a number outside the catalogue never reaches it.
    return unitType != 0 && UnitCatalogue.Contains(unitType) && IsCargoPlaneType(unitType);
}

bool MissionLost(u16 unitType) {
    const GameStateRecord& g = GameState;
    // A quick profit goal never runs out of time.
    if (g.MissionGoal != GoalQuickProfit && g.Day > g.DeadlineDay) return true;
    // The agency's own character; no unit destroyed never stands for it.
    if (unitType != 0 && unitType == AgencyUnits[0].TypeNumber) return true;
    return IsKnownCargoPlane(unitType) && !HasSpareCargoPlane();
}

} // namespace

void CheckMissionGoal(u16 unitType, u8 mode) {
    if (GameState.MissionResult != 0) return;
    if (GoalReached(unitType, mode))
        GameState.MissionResult = 1;
    else if (MissionLost(unitType))
        GameState.MissionResult = 255;
}

bool MissionDecided() {
    return GameState.MissionResult == 1 || GameState.MissionResult == 255;
}
