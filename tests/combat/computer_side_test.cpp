/*
 * Checks the computer's part of a battle: the experience its units get, how enemy stacks become
 * units on the grid, and how those units move in a turn. The tests write straight into shared
 * globals such as CombatSetup and Countries, call the code and read the result back, mostly
 * through CellAt. Where a result is drawn, the clock is moved between calls to vary it. A field is
 * written as half, row and lane, and the computer starts in half 2.
 */
#include "combat/computer_side.h"
#include "combat/computer_turn.h"

#include "combat_fixture.h"

namespace {

using ComputerSideTest = CombatTest;

TEST_F(ComputerSideTest, ExperienceOfCriminalsInAStrongCountryStaysWithinItsLimits) {
    CombatSetup.Event = 43;
    Countries[7].Ratings[1] = 5; // base 1: 12 + r, r -24..25
    int lowest = 1000, highest = -1;
    for (u32 tick = 0; tick < 400; ++tick) {
        clock.ticks = tick * 37;
        const int e = ComputeEnemyExperience(TestSoldier, 7, 1);
        // The sweep has to meet both ends exactly: a draw of -12 gives 12 - 12 = 0 and a draw of
        // 25 gives 12 + 25 = 37. Fewer or other ticks could miss one of them and fail the test.
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
        EXPECT_TRUE(e <= 37) << e;
    }
    EXPECT_EQ(lowest, 0); // -12..-1 become 1, but 0 stays 0
    EXPECT_EQ(highest, 37);
    // A strong country and a late day reach the ceiling.
    CombatSetup.Event = 31;
    Countries[7].Ratings[2] = 9;
    GameState.Day = 100;
    EXPECT_EQ(ComputeEnemyExperience(TestSoldier, 7, 1), 121);
    // Events without a base use the salt.
    CombatSetup.Event = 37;
    GameState.Day = 1;
    clock.ticks = 500;
    const int withSalt9 = ComputeEnemyExperience(TestSoldier, 7, 9);
    EXPECT_GE(withSalt9, 9 * 12 - 24);
    EXPECT_LE(withSalt9, 9 * 12 + 25);
}

TEST_F(ComputerSideTest, ForcesAreSetUpByTheirNumber) {
    CombatSetup.Event = 31;
    CombatSetup.Place = 7;
    CombatSetup.EnemyStacks[1] = {5, 2, TestSoldier};
    bool sawOneAndThree = false, sawOneAndTwo = false;
    for (u32 t = 0; t < 40; ++t) {
        clock.Advance(13);
        // Units of the previous pass must go first, or lanes 2 and 3 could both look taken and
        // neither pattern would be seen.
        ClearBattleGrid();
        PrepareComputerSide();
        ASSERT_EQ(ComputerWorkingList.Count, 2);
        const bool lane1 = CellAt({2, 0, 1}).Owner == OwnerComputer;
        const bool lane2 = CellAt({2, 0, 2}).Owner == OwnerComputer;
        const bool lane3 = CellAt({2, 0, 3}).Owner == OwnerComputer;
        EXPECT_TRUE(lane1);
        sawOneAndThree |= lane3 && !lane2;
        sawOneAndTwo |= lane2 && !lane3;
    }
    EXPECT_TRUE(sawOneAndThree);
    EXPECT_TRUE(sawOneAndTwo);

    const BattleCell& placed = CellAt({2, 0, 1});
    EXPECT_EQ(placed.Strength, 3);
    // Whole division: 45 points would give level 2 and so roster number 242.
    EXPECT_EQ(placed.Level, placed.Points / 20);
    EXPECT_EQ(placed.Roster, 240 + placed.Level);
    EXPECT_EQ(placed.Colour, ColourRed);

    // Nine fill the half; more than nine are cut to nine.
    CombatSetup.EnemyStacks[1] = {5, 6, TestSoldier};
    CombatSetup.EnemyStacks[2] = {2, 5, TestTank};
    ClearBattleGrid();
    // Six soldiers and five tanks make 11, two more than the half has fields. The tank expected on
    // {2, 2, 3} shows that the second stack still gets a place after the cut.
    PrepareComputerSide();
    EXPECT_EQ(ComputerWorkingList.Count, 9);
    int computerFields = 0;
    ForEachField([&](BattleField f) { computerFields += CellAt(f).Owner == OwnerComputer; });
    EXPECT_EQ(computerFields, 9);
    EXPECT_EQ(CellAt({2, 2, 3}).Unit, TestTank);
}

TEST_F(ComputerSideTest, ConvertersFightWithConvertOnTheField) {
    CombatSetup.CombatCategory = 4;
    PlaceComputerUnit(TestSecretary, 30, 2, 1, 2);
    EXPECT_EQ(CellAt({2, 1, 2}).Strength, 3);
    EXPECT_EQ(CellAt({2, 1, 2}).Level, 1);
}

TEST_F(ComputerSideTest, RearrangementSendsTheStrongestToTheMostDangerousLane) {
    Put({2, 2, 1}, TestSoldier, OwnerComputer, 3);
    Put({2, 2, 3}, TestTank, OwnerComputer, 10);
    // Nothing moves while the player has no unit on the field.
    PlayComputerTurn();
    EXPECT_EQ(CellAt({2, 2, 3}).Unit, TestTank);
    // One player unit: only the strongest computer unit moves, to the red
    // field nearest the player's rear in that lane.
    Put({1, 0, 1}, TestSoldier, OwnerPlayer, 3, 1);
    PlayComputerTurn();
    EXPECT_EQ(CellAt({2, 0, 1}).Unit, TestTank);
    EXPECT_EQ(CellAt({2, 0, 1}).Acted, 1);
    EXPECT_EQ(CellAt({2, 2, 3}).Unit, 0);
    EXPECT_EQ(CellAt({2, 2, 1}).Unit, TestSoldier);
}

TEST_F(ComputerSideTest, CloseStrengthsAreNotExchanged) {
    Put({1, 0, 2}, TestSoldier, OwnerPlayer, 5, 1);
    Put({2, 0, 2}, TestSoldier, OwnerComputer, 3);
    Put({2, 1, 1}, TestSoldier, OwnerComputer, 4);
    PlayComputerTurn();
    EXPECT_EQ(CellAt({2, 0, 2}).Strength, 3);
    EXPECT_EQ(CellAt({2, 1, 1}).Strength, 4);
    // A lead of 1 (4 against 3) was not worth an exchange. Raising it to 2 (5 against 3) makes the
    // two units swap fields.
    CellAt({2, 1, 1}).Strength = 5;
    PlayComputerTurn();
    EXPECT_EQ(CellAt({2, 0, 2}).Strength, 5);
    EXPECT_EQ(CellAt({2, 1, 1}).Strength, 3);
}

TEST_F(ComputerSideTest, AnEmptyRedFieldInThePlayersHalfReceivesAUnit) {
    // The colour alone opens this field to the computer, although it lies in half 1. The player's
    // unit in lane 3 then draws the tank there from lane 2.
    CellAt({1, 2, 3}).Colour = ColourRed; // its unit was destroyed there
    Put({1, 1, 3}, TestSoldier, OwnerPlayer, 3, 1);
    Put({2, 2, 2}, TestTank, OwnerComputer, 10);
    PlayComputerTurn();
    EXPECT_EQ(CellAt({1, 2, 3}).Unit, TestTank);
    EXPECT_EQ(CellAt({1, 2, 3}).Owner, OwnerComputer);
}

} // namespace
