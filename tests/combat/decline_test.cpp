/*
 * Checks what declining an encounter does to the cash, the outcome code and the enemy group.
 * DeclineApplied makes a second call do nothing, so each new case has to clear it before calling
 * ApplyEncounterDeclined again.
 */
#include "combat/encounter_decline.h"

#include "combat_fixture.h"

namespace {

using DeclineTest = CombatTest;

TEST_F(DeclineTest, ADeclineIsPaidOnce) {
    CombatSetup.Event = 21;
    CombatSetup.DemandAmount = 9000;
    GameState.Cash = 5000;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    ApplyEncounterDeclined();
    // The payment may push the cash below zero: 5000 - 9000 = -4000. A second payment would have
    // left -13000.
    EXPECT_EQ(GameState.Cash, -4000);
    EXPECT_EQ(CombatSetup.BattleResult, BattleDeclined);
    EXPECT_EQ(GameState.EncounterOutcome, 0);

    // Running from a sanctions zone turns the flight back.
    CombatSetup.Event = 52;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    EXPECT_EQ(GameState.EncounterOutcome, 100);
    EXPECT_EQ(GameState.Cash, -4000);
}

TEST_F(DeclineTest, AGroupLetGoMovesOnWhileAnAggressiveOneSendsTheAgencyAway) {
    // Links the countries in a ring (14 to 15, 117 back to 1), so a group that is let go has a
    // neighbour to move to wherever it stands.
    for (int c = 1; c <= 117; ++c) Countries[c].Neighbours[1] = static_cast<u8>(c % 117 + 1);
    EnemyGroups[3].Kind = 41;
    EnemyGroups[3].Boss = TestSoldier;
    EnemyGroups[3].Location = 14;
    CombatSetup.Event = 304;
    CombatSetup.GroupNumber = 3;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    EXPECT_EQ(GameState.EncounterOutcome, 0);
    EXPECT_GE(EnemyGroups[3].Location, 1);
    EXPECT_LE(EnemyGroups[3].Location, 117);

    EnemyGroups[3].Location = 14;
    EnemyGroups[3].Aggressive = 1;
    CombatSetup.ComputerAttacks = 1;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    EXPECT_EQ(GameState.EncounterOutcome, 101);
    EXPECT_EQ(EnemyGroups[3].Location, 14);
}

} // namespace
