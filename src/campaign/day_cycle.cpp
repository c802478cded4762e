/*
 * Runs a day's cycle over the shared game records. RunNewDay has the groups moved, which refills
 * EnemyMovementLog, and the two threat passes then replay that log as encounters, so the moves
 * must come first. Windows are reached through DayCycleShown(), and a decided mission skips the
 * threats and goes to its end screen.
 */
#include "campaign/day_cycle.h"

#include "campaign/day_cycle_screens.h"
#include "campaign/enemy_movements.h"
#include "campaign/mission_goal.h"
#include "campaign/world_news.h"
#include "combat/encounter_chances.h"
#include "combat/encounter_start.h"
#include "core/countries.h"
#include "core/game_clock.h"

namespace {

constexpr u8 MeetAgencyEvent = 44;
constexpr u8 MeetStationEvent = 101;
constexpr u8 MustLeaveCountry = 101;

// A group meets the agency where its move took it, unless a meeting at a
// station there wiped it out or sent it elsewhere.
bool GroupStillThere(const EnemyMoveEntry& move) {
    if (!EnemyGroups.Contains(move.Group)) return false;
    const EnemyGroup& group = EnemyGroups[move.Group];
    // Boss 0 marks a free group slot, so a group wiped out earlier in the day fails here even if
    // its old location still matches.
    return group.Boss != 0 && group.Location == move.To;
}

void Meet(u8 event, u8 place, u8 group) {
    if (StartEncounter(event, place, group) != 0) DayCycleShown().ShowBattle();
}

} // namespace

void RunStationAttack() {
    for (int c = 1; c <= GameState.CountryCount; ++c) {
        if (Countries[c].AgencyStationType == 0) continue;
        if (CheckStationAttack(static_cast<u8>(c)) != 0) {
            DayCycleShown().ShowBattle();
            return;
        }
    }
}

void RunStationThreats() {
    // Entry 0 holds the number of moves in its Group field: with 3 there, entries 1 to 3 are read,
    // and with 0 none.
    const u8 count = EnemyMovementLog[0].Group;
    for (int n = 1; n <= count && n <= EnemyMovementLog.Last; ++n) {
        const EnemyMoveEntry move = EnemyMovementLog[n];
        if (Countries.Contains(move.To) && Countries[move.To].AgencyStationSlot != 0)
            Meet(MeetStationEvent, move.To, move.Group);
    }
}

void RunLocalThreats() {
    const u8 count = EnemyMovementLog[0].Group;
    for (int n = 1; n <= count && n <= EnemyMovementLog.Last; ++n) {
        const EnemyMoveEntry move = EnemyMovementLog[n];
        if (move.To != GameState.CurrentCountry || !GroupStillThere(move)) continue;
        Meet(MeetAgencyEvent, GameState.CurrentCountry, move.Group);
        // Tested before the outcome, so a decided mission leaves MayActHere as it was.
        if (MissionDecided()) return;
        if (GameState.EncounterOutcome == MustLeaveCountry) {
            GameState.MayActHere = 0;
            DayCycleShown().UpdateActionButtons();
            return;
        }
    }
}

void RunNewDay() {
    DayOfLastCycle = GameState.Day;
    RandomizeCountryModifiers();
    // Kept before the reset because the report needs it: after three days, days is 3 while the
    // field is already 0.
    const u8 days = GameState.DaysPassed;
    GameState.DaysPassed = 0;
    UpdateCountryStatuses();
    MoveEnemyGroups(0);
    DayCycleShown().ShowDailyReport(days);
    CheckMissionGoal(0, GoalModePlain);
    if (!MissionDecided()) {
        RunStationAttack();
        RunStationThreats();
        if (GameState.MissionResult != 1) RunLocalThreats();
        CheckMissionGoal(0, GoalModePlain);
    }
    if (MissionDecided()) DayCycleShown().ShowMissionEnd();
}
