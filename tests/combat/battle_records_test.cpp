/*
 * Checks what a battle leaves behind: the statistics log, the outcome class of a declined
 * encounter, the headquarters strength written back to its carrier, and the mission result. The
 * code under test reads and writes global records, so each test sets the few fields that steer it
 * and then looks at the record that should have changed.
 */
#include "combat/battle_stats.h"
#include "combat/encounter_outcome.h"
#include "combat/headquarters.h"
#include "combat/mission_goal_hook.h"

#include "combat_fixture.h"

namespace {

using BattleRecordsTest = CombatTest;

TEST_F(BattleRecordsTest, StatisticsKeepComputerLossesAndBanksUpToTheLogsEnd) {
    // Entry 0 holds the number of entries in its Value, and the entries follow from index 1. A
    // loss with OwnerPlayer is not logged, so the count is still 0 here.
    RegisterComputerStats(StatsEnemyUnitDestroyed, TestSoldier, OwnerPlayer);
    EXPECT_EQ(BattleStatsLog[0].Value, 0);
    RegisterComputerStats(StatsEnemyUnitDestroyed, TestTank, OwnerComputer);
    CombatSetup.Place = 12;
    RegisterComputerStats(StatsBankRobbed, 12, OwnerComputer);
    EXPECT_EQ(BattleStatsLog[0].Value, 2);
    EXPECT_EQ(BattleStatsLog[1], (BattleStatsEntry{1, TestTank}));
    EXPECT_EQ(BattleStatsLog[2], (BattleStatsEntry{4, 12}));
    // Two entries exist already, so 600 more would make 602; the count stops at 500 and the
    // surplus is dropped.
    for (int k = 0; k < 600; ++k) RegisterComputerStats(StatsEnemyUnitDestroyed, TestTank, OwnerComputer);
    EXPECT_EQ(BattleStatsLog[0].Value, 500);
}

TEST_F(BattleRecordsTest, OutcomeOfADeclinedEncounter) {
    struct Case {
        u16 event;
        u8 computerAttacks, outcome;
    };
    // The event alone does not settle the class: 102 gives 200 when the computer attacks and 100
    // otherwise, and 303 gives 101 or 0.
    const Case cases[] = {{21, 1, 101},  {31, 1, 101},  {48, 0, 101},  {27, 0, 0},
                          {37, 0, 0},    {52, 1, 100},  {54, 1, 100},  {102, 1, 200},
                          {102, 0, 100}, {203, 1, 200}, {303, 1, 101}, {303, 0, 0}};
    for (const Case& c : cases) {
        CombatSetup.Event = c.event;
        CombatSetup.ComputerAttacks = c.computerAttacks;
        EXPECT_EQ(OutcomeClassForEvent(), c.outcome) << c.event;
    }
}

TEST_F(BattleRecordsTest, HeadquartersGoBackToWhatCarriedThem) {
    Own(3, TestCargoLarge);
    AgencyUnits[0].TypeNumber = TestCharacter;
    AgencyUnits[0].Strength[4] = 4;
    CombatSetup.PlayerSide.Headquarters = 2;
    struct Case {
        u8 category, code;
        bool written;
    };
    const Case cases[] = {{4, 43, true}, {4, 45, false}, {4, 46, false}, {2, 21, true}, {1, 11, false}};
    for (const Case& c : cases) {
        // The 9 marks an untouched strength. It is refilled for each row because category 4 occurs
        // three times and an earlier write of 2 would hide a missing one.
        AgencyUnits[0].Strength.Fill(9);
        CombatSetup.CombatCategory = c.category;
        CombatSetup.EncounterCode = c.code;
        WriteBackHeadquarters();
        EXPECT_EQ(AgencyUnits[0].Strength[c.category], c.written ? 2 : 9) << int(c.code);
    }
    // EncounterCode is still 11, which wrote nothing with category 1. With category 5 the
    // headquarters goes to the unit at RosterIndex instead of slot 0.
    CombatSetup.CombatCategory = 5;
    CombatSetup.PlayerSide.RosterIndex = 3;
    WriteBackHeadquarters();
    EXPECT_EQ(AgencyUnits[3].Strength[5], 2);

    // In a station battle the carrier is found through the place: country 8 names station slot 4,
    // whose strength in category 3 drops from 6 to 2.
    CombatSetup.StationBattle = 1;
    CombatSetup.Place = 8;
    CombatSetup.CombatCategory = 3;
    Countries[8].AgencyStationSlot = 4;
    Stations[4].Strength[3] = 6;
    WriteBackHeadquarters();
    EXPECT_EQ(Stations[4].Strength[3], 2);
}

u16 reportedType = 0;
// Stands in for a goal check that always declares the mission lost, and records the type so the
// test can tell that it was called.
void LoseMission(u16 unitType, u8) {
    reportedType = unitType;
    GameState.MissionResult = 255;
}

TEST_F(BattleRecordsTest, ADecidedMissionStaysDecided) {
    SetMissionGoalCheck(&LoseMission);
    DecideMission(1);
    ReportToMissionGoal(TestTank, 0);
    EXPECT_EQ(reportedType, TestTank);
    // The check has run and written 255, yet the earlier result 1 must survive. Only a result of 0
    // lets the new verdict stand.
    EXPECT_EQ(GameState.MissionResult, 1);
    DecideMission(255);
    EXPECT_EQ(GameState.MissionResult, 1);
    GameState.MissionResult = 0;
    ReportToMissionGoal(TestTank, 0);
    EXPECT_EQ(GameState.MissionResult, 255);
    // The check is registered globally and the fixture does not reset it, so it would otherwise
    // stay active in later tests.
    SetMissionGoalCheck(nullptr);
}

} // namespace
