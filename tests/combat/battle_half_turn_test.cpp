/*
 * Plays half turns on a nearly empty battle grid and checks movement, attacks, conversion and
 * experience. Tests place units with Deploy and Put, then call ResolveSideMoves for one side or
 * one of the smaller steps directly. A player's unit lives both in its grid cell and in its agency
 * slot, so many checks compare the two. Where chance plays a part, the clock is moved between
 * turns to get other rolls.
 */
#include "combat/battle_attack.h"
#include "combat/battle_half_turn.h"

#include "battle_fixture.h"

namespace {

using HalfTurnTest = BattleTest;

TEST_F(HalfTurnTest, AnUnopposedUnitBreaksThroughOnItsFourthOrSixthMove) {
    struct Case {
        u8 depth;
        std::size_t move;
    };
    // A field is given as side, depth and column, with depth 0 at the front. From {1, 0, 2} three
    // moves lead to {2, 2, 2} and the fourth breaks through; from {1, 2, 2} two more are needed to
    // reach the front.
    for (const Case c : {Case{0, 4}, Case{2, 6}}) {
        ClearBattleGrid();
        shown.breakthroughs.clear();
        Deploy(1, TestSoldier, {1, c.depth, 2}, 3);
        std::size_t move = 0;
        // The limit of eight moves ends the loop if no breakthrough ever comes, and the comparison
        // of moves then fails.
        while (shown.breakthroughs.empty() && move < 8) {
            ++move;
            ResolveSideMoves(OwnerPlayer);
            ASSERT_FALSE(BattleDecided());
        }
        EXPECT_EQ(move, c.move) << int(c.depth);
        // It stays on the enemy rear field and strikes again next turn.
        EXPECT_EQ(CellAt({2, 2, 2}).Unit, TestSoldier);
        EXPECT_EQ(AgencyUnits[1].Experience, 1);
        ResolveSideMoves(OwnerPlayer);
        EXPECT_EQ(shown.breakthroughs.size(), 2u);
    }
}

TEST_F(HalfTurnTest, DefendersAreDamagedPushedBackOrDestroyedByTheirDepth) {
    // Not beaten: a very strong defender takes no damage and stays.
    Deploy(1, TestSoldier, {1, 0, 1}, 1);
    Put({2, 0, 1}, TestTank, OwnerComputer, 120);
    // Beaten at its own front with room behind: pushed back with strength 1.
    Deploy(2, TestTank, {1, 0, 2}, 60);
    Put({2, 0, 2}, TestSoldier, OwnerComputer, 1);
    // Beaten at its own rear: destroyed, never pushed.
    Deploy(3, TestTank, {2, 1, 3}, 60);
    Put({2, 2, 3}, TestSoldier, OwnerComputer, 3);
    ResolveSideMoves(OwnerPlayer);
    EXPECT_EQ(CellAt({2, 0, 1}).Strength, 120);
    EXPECT_EQ(CellAt({1, 0, 1}).Unit, TestSoldier);
    // The pushed unit went from depth 0 to depth 1 in its own column, and the tank took the field
    // it left.
    EXPECT_EQ(CellAt({2, 1, 2}).Unit, TestSoldier);
    EXPECT_EQ(CellAt({2, 1, 2}).Strength, 1);
    EXPECT_EQ(CellAt({2, 0, 2}).Unit, TestTank);
    EXPECT_EQ(CellAt({2, 2, 3}).Unit, TestTank);
    EXPECT_EQ(CellAt({2, 2, 3}).Owner, OwnerPlayer);
    // One loss is logged, the soldier destroyed at the rear. The unit that was pushed back does
    // not count.
    EXPECT_EQ(BattleStatsLog[0].Value, 1);
    EXPECT_EQ(BattleStatsLog[1].Value, TestSoldier);
    EXPECT_EQ(shown.attacks, 3);
}

TEST_F(HalfTurnTest, APushWithNoRoomBehindDestroysAndTheAgencyLosesTheUnit) {
    Deploy(1, TestSoldier, {1, 0, 1}, 1);
    // This second soldier stands on the field behind the first and so blocks its retreat.
    Deploy(2, TestSoldier, {1, 1, 1}, 3);
    Put({2, 0, 1}, TestTank, OwnerComputer, 60);
    ResolveSideMoves(OwnerComputer);
    EXPECT_EQ(AgencyUnits[1].TypeNumber, 0);
    EXPECT_EQ(CellAt({1, 0, 1}).Unit, TestTank);
    EXPECT_EQ(CellAt({1, 0, 1}).Owner, OwnerComputer);
    EXPECT_EQ(BattleStatsLog[0].Value, 0); // the player's own losses are not kept
}

TEST_F(HalfTurnTest, AComputerAttackWritesThePlayersDamageBack) {
    Deploy(1, TestTank, {1, 0, 1}, 10);
    Put({2, 0, 1}, TestTank, OwnerComputer, 12);
    // The damage depends on the clock, so the attack is repeated at other times until the strength
    // changes, at most 50 times.
    for (int tries = 0; tries < 50 && CellAt({1, 0, 1}).Strength == 10; ++tries) {
        clock.timeOfDay += 17;
        ResolveSideMoves(OwnerComputer);
    }
    ASSERT_LT(CellAt({1, 0, 1}).Strength, 10);
    // The tank fights here with strength 3, so that figure follows the cell, while strength 4
    // keeps its old value.
    EXPECT_EQ(AgencyUnits[1].Strength[3], CellAt({1, 0, 1}).Strength);
    EXPECT_EQ(AgencyUnits[1].Strength[4], 8); // a strength it did not fight with
    EXPECT_GT(AgencyUnits[1].Experience, 0);
}

TEST_F(HalfTurnTest, ASecretaryNeverAttacksAndNeverConvertsAircraft) {
    Deploy(1, TestSecretary, {1, 0, 1}, 3);
    Put({2, 0, 1}, TestFighter, OwnerComputer, 1);
    // Five turns at different times make it unlikely that the absence of an attack is down to a
    // single roll.
    for (int turn = 0; turn < 5; ++turn) {
        clock.Advance(11);
        ResolveSideMoves(OwnerPlayer);
    }
    EXPECT_EQ(shown.attacks, 0);
    EXPECT_EQ(shown.conversions, 0);
    EXPECT_EQ(CellAt({2, 0, 1}).Owner, OwnerComputer);
    EXPECT_EQ(CellAt({1, 0, 1}).Unit, TestSecretary);
}

TEST_F(HalfTurnTest, ConvertedUnitsJoinTheAgencyUnlessItIsFull) {
    CombatSetup.CombatCategory = 4;
    Put({2, 0, 1}, TestSoldier, OwnerComputer, 1, 241, 30);
    ASSERT_TRUE(CaptureConvertedUnit(OwnerPlayer, {2, 0, 1}, TestSoldier));
    // A reference, so the later checks see what the following captures do to the same cell.
    const BattleCell& cell = CellAt({2, 0, 1});
    ASSERT_GE(cell.Roster, 1);
    const AgencyUnit& joined = AgencyUnits[cell.Roster];
    EXPECT_EQ(joined.TypeNumber, TestSoldier);
    // The strength the unit had on the field is carried over to the figure used in this category,
    // and its 30 points become its experience.
    EXPECT_EQ(joined.Strength[4], 1);
    EXPECT_EQ(joined.Strength[3], 3);
    EXPECT_EQ(joined.Experience, 30);
    EXPECT_EQ(joined.JoinedInBattle, 1);
    EXPECT_EQ(cell.Owner, OwnerPlayer);
    EXPECT_EQ(cell.Colour, ColourBlue);

    // The computer takes it back.
    ASSERT_TRUE(CaptureConvertedUnit(OwnerComputer, {2, 0, 1}, TestSoldier));
    EXPECT_EQ(cell.Owner, OwnerComputer);
    EXPECT_EQ(cell.Colour, ColourRed);

    // With every slot taken the conversion fails; slot 0 is never given away.
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) Own(slot, TestLawyer);
    EXPECT_FALSE(CaptureConvertedUnit(OwnerPlayer, {2, 0, 1}, TestSoldier));
    EXPECT_EQ(cell.Owner, OwnerComputer);
    EXPECT_EQ(AgencyUnits[0].TypeNumber, TestCharacter);
}

TEST_F(HalfTurnTest, ExperienceGoesToTheAgencyOrToTheField) {
    Deploy(1, TestSoldier, {1, 0, 1}, 3);
    AgencyUnits[1].Experience = 19;
    Put({2, 0, 1}, TestSoldier, OwnerComputer, 3, 240, 39);
    // Damaging a defender earns 1 point here, and 19 + 1 = 20 reaches level 1. The level is
    // updated in the agency's record and in the cell.
    AwardExperience({1, 0, 1}, {DefenderDamaged, 1});
    EXPECT_EQ(AgencyUnits[1].Experience, 20);
    EXPECT_EQ(AgencyUnits[1].Level, 1);
    EXPECT_EQ(CellAt({1, 0, 1}).Level, 1);
    // Destroying a defender earns 3: 39 + 3 = 42, which is level 2. A computer unit has no agency
    // record, so its points stay in the cell.
    AwardExperience({2, 0, 1}, {DefenderDestroyed, 0});
    EXPECT_EQ(CellAt({2, 0, 1}).Points, 42);
    EXPECT_EQ(CellAt({2, 0, 1}).Level, 2);
}

} // namespace
