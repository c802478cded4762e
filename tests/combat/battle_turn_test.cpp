/*
 * Plays whole battle turns and checks how a battle ends: by a breakthrough, by the turn limit, or
 * by a group leaving. PlayBattleTurn returns whether the battle goes on, while BattleResult and
 * the list of shown codes tell why. The codes are compared in order, because the message for the
 * limit comes before the one for its consequence.
 */
#include "combat/battle_attack.h"
#include "combat/battle_turn.h"

#include "battle_fixture.h"

namespace {

using BattleTurnTest = BattleTest;

TEST_F(BattleTurnTest, AComputerAttackerIsRoutedByTheFirstBreakthrough) {
    CombatSetup.ComputerAttacks = 1;
    Deploy(1, TestSoldier, {2, 2, 1}, 3);
    EXPECT_EQ(PlayBattleTurn(), TurnEnd::BattleOver);
    EXPECT_EQ(CombatSetup.BattleResult, BattleBrokeThrough);
    ASSERT_FALSE(shown.codes.empty());
    EXPECT_EQ(shown.codes.back(), 105);
    // Against an enemy group the same breakthrough only hurts its headquarters.
    ClearBattleGrid();
    shown.codes.clear();
    CombatSetup.GroupNumber = 3;
    Deploy(1, TestSoldier, {2, 2, 1}, 3);
    EXPECT_EQ(PlayBattleTurn(), TurnEnd::BattleGoesOn);
    EXPECT_EQ(CombatSetup.BattleResult, BattleOpen);
}

TEST_F(BattleTurnTest, TheTurnLimitLetsThePlayersHeadquartersDecide) {
    CombatSetup.ComputerAttacks = 1;
    for (int turn = 1; turn < 10; ++turn) ASSERT_EQ(PlayBattleTurn(), TurnEnd::BattleGoesOn);
    EXPECT_EQ(GameState.Hour, 1); // nine turns of two half-turns, five minutes each
    EXPECT_EQ(GameState.Minute, 30);
    EXPECT_EQ(PlayBattleTurn(), TurnEnd::BattleOver);
    // The tenth turn still moves the counter on before the battle closes, hence 11. With
    // headquarters strength left, neither the battle nor the mission is decided.
    EXPECT_EQ(CombatSetup.TurnNumber, 11);
    EXPECT_EQ(shown.codes, (std::vector<i32>{115}));
    EXPECT_EQ(CombatSetup.BattleResult, BattleOpen);
    EXPECT_EQ(GameState.MissionResult, 0);

    // A headquarters worn to nothing loses the battle at the limit.
    shown.codes.clear();
    // Jumps straight to the last turn, so that a single call reaches the limit.
    CombatSetup.TurnNumber = 10;
    CombatSetup.PlayerSide.Headquarters = 0;
    EXPECT_EQ(PlayBattleTurn(), TurnEnd::BattleOver);
    EXPECT_EQ(CombatSetup.BattleResult, BattleLost);
    EXPECT_EQ(shown.codes, (std::vector<i32>{115, 201}));
    EXPECT_EQ(GameState.MissionResult, 255);
}

TEST_F(BattleTurnTest, APassiveGroupLeavesAtTheTurnLimit) {
    GameState.CountryCount = 117;
    // Links the countries in a ring, 1 to 2 and so on up to 117 back to 1, so that a group has a
    // valid neighbour wherever it stands.
    for (int c = 1; c <= 117; ++c) Countries[c].Neighbours[1] = static_cast<u8>(c % 117 + 1);
    EnemyGroups[2].Kind = 31;
    EnemyGroups[2].Boss = TestTank;
    EnemyGroups[2].Location = 14;
    EnemyGroups[2].HomeCode = 0;
    CombatSetup.Event = 303;
    CombatSetup.GroupNumber = 2;
    CombatSetup.TurnNumber = 10;
    EXPECT_EQ(PlayBattleTurn(), TurnEnd::BattleOver);
    EXPECT_EQ(shown.codes, (std::vector<i32>{115, 110}));
    // The check asks for a valid country number and not for a particular one.
    EXPECT_GE(EnemyGroups[2].Location, 1);
    EXPECT_LE(EnemyGroups[2].Location, 117);
    EXPECT_EQ(EnemyGroups[2].Boss, TestTank); // it left, it was not wiped
}

} // namespace
