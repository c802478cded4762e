/*
 * Checks the geometry of the battle grid and the operations that shift units over it. A field is
 * written as half, depth and lane; depth 0 adjoins the centre in both halves, and side 1 marches
 * from half 1 into half 2 while side 2 marches the other way. The operations differ in what
 * travels with a unit: MoveUnitToCell brings the colour along, UnitLeaveField leaves it behind and
 * SwapUnits exchanges it. The tests share the global grid, which the fixture clears before each
 * one.
 */
#include "combat/battle_moves.h"
#include "combat/player_moves.h"

#include "combat_fixture.h"

namespace {

using BattleMovesTest = CombatTest;

TEST_F(BattleMovesTest, TargetsFollowEachSidesDirectionOfMarch) {
    struct Case {
        u8 side, half, depth;
        bool beyond;
        BattleField target;
    };
    // Side 1 counts depth down to 0 in its own half, crosses to depth 0 of half 2 and then counts
    // up: 1/1, 1/0, 2/0, 2/1, 2/2. Side 2 walks the same path backwards. A step past depth 2 of
    // the enemy half sets BeyondRear and yields NoField.
    const Case cases[] = {
        {1, 1, 2, false, {1, 1, 2}}, {1, 1, 1, false, {1, 0, 2}}, {1, 1, 0, false, {2, 0, 2}},
        {1, 2, 0, false, {2, 1, 2}}, {1, 2, 1, false, {2, 2, 2}}, {1, 2, 2, true, NoField},
        {2, 2, 2, false, {2, 1, 2}}, {2, 2, 0, false, {1, 0, 2}}, {2, 1, 0, false, {1, 1, 2}},
        {2, 1, 2, true, NoField},
    };
    for (const Case& c : cases) {
        const TargetCell t = ComputeTargetCell(c.half, c.depth, 2, c.side);
        EXPECT_EQ(t.BeyondRear, c.beyond) << int(c.side) << int(c.half) << int(c.depth);
        EXPECT_EQ(t.Field, c.target) << int(c.side) << int(c.half) << int(c.depth);
    }
    // Behind is seen by the marching side: for side 1 the field behind 2/1 is 2/2, for side 2 the
    // one behind 1/1 is 1/2. At the last depth there is none.
    EXPECT_EQ(FieldBehind({2, 1, 3}, 1), (BattleField{2, 2, 3}));
    EXPECT_EQ(FieldBehind({1, 1, 3}, 2), (BattleField{1, 2, 3}));
    EXPECT_FALSE(FieldBehind({1, 2, 3}, 2).Exists());
    Put({2, 0, 2}, TestSoldier, OwnerComputer, 3);
    EXPECT_TRUE(ComputeTargetCell(1, 0, 2, 1).Occupied);
}

TEST_F(BattleMovesTest, LeadingUnitIsDeepestInEnemyHalfElseFrontMost) {
    EXPECT_FALSE(FindLeadingUnitInLane(1, 1).Exists());
    Put({1, 2, 1}, TestSoldier, OwnerPlayer, 3);
    Put({1, 1, 1}, TestSoldier, OwnerPlayer, 3);
    // In the home half the smaller depth is further forward, so depth 1 beats depth 2. Once units
    // stand in the enemy half the order turns round, and depth 1 beats depth 0 there.
    EXPECT_EQ(FindLeadingUnitInLane(1, 1), (BattleField{1, 1, 1}));
    Put({2, 0, 1}, TestSoldier, OwnerPlayer, 3);
    Put({2, 1, 1}, TestSoldier, OwnerPlayer, 3);
    EXPECT_EQ(FindLeadingUnitInLane(1, 1), (BattleField{2, 1, 1}));
    // The computer's units in the same lane are its own.
    Put({2, 2, 1}, TestSoldier, OwnerComputer, 3);
    EXPECT_EQ(FindLeadingUnitInLane(2, 1), (BattleField{2, 2, 1}));
}

TEST_F(BattleMovesTest, MovesCarryTheirRecordsAndKeepTheColourRules) {
    Put({1, 0, 1}, TestSoldier, OwnerPlayer, 3, 7, 45);
    MoveUnitToCell({1, 0, 1}, {2, 0, 1});
    const BattleCell& moved = CellAt({2, 0, 1});
    EXPECT_EQ(moved.Unit, TestSoldier);
    EXPECT_EQ(moved.Roster, 7);
    EXPECT_EQ(moved.Points, 45);
    EXPECT_EQ(moved.Colour, ColourBlue); // the turn's movement takes the colour along
    EXPECT_EQ(CellAt({1, 0, 1}).Owner, OwnerEmpty);
    // The field left behind stays blue although it is now empty; moving on does not give ground
    // back.
    EXPECT_EQ(CellAt({1, 0, 1}).Colour, ColourBlue);

    // A rearrangement moves the unit and its experience, never a colour.
    UnitLeaveField({2, 0, 1}, {2, 1, 1}, 0);
    EXPECT_EQ(CellAt({2, 1, 1}).Points, 45);
    EXPECT_EQ(CellAt({2, 1, 1}).Colour, ColourRed);
    // This field was red at the start. It stays blue because the earlier march coloured it and the
    // rearrangement touched no colour.
    EXPECT_EQ(CellAt({2, 0, 1}).Colour, ColourBlue);
    EXPECT_EQ(CellAt({2, 0, 1}).Points, 0);

    // Leaving the field is only shown.
    const BattleCell before = CellAt({2, 1, 1});
    UnitLeaveField({2, 1, 1}, NoField, 0);
    EXPECT_EQ(CellAt({2, 1, 1}), before);
}

TEST_F(BattleMovesTest, SwapExchangesRecordsAndColoursButNotPlaces) {
    CellAt({1, 0, 1}).X = 10;
    CellAt({2, 0, 1}).X = 20;
    CellAt({2, 0, 1}).BackgroundSlot = 5;
    Put({1, 0, 1}, TestSoldier, OwnerPlayer, 3, 4, 22);
    // The unit's record and the colour change places, while X and BackgroundSlot belong to the
    // spot on screen and must stay. Swapping whole cells would draw both fields in the wrong
    // position.
    SwapUnits({1, 0, 1}, {2, 0, 1});
    EXPECT_EQ(CellAt({2, 0, 1}).Unit, TestSoldier);
    EXPECT_EQ(CellAt({2, 0, 1}).Colour, ColourBlue);
    EXPECT_EQ(CellAt({2, 0, 1}).X, 20);
    EXPECT_EQ(CellAt({2, 0, 1}).BackgroundSlot, 5);
    EXPECT_EQ(CellAt({1, 0, 1}).Colour, ColourRed);
    EXPECT_EQ(CellAt({1, 0, 1}).Owner, OwnerEmpty);
    EXPECT_EQ(CellAt({1, 0, 1}).X, 10);
}

TEST_F(BattleMovesTest, ThePlayerRearrangesOnlyOnBlueFields) {
    Put({1, 0, 1}, TestSoldier, OwnerPlayer, 3, 1);
    Put({2, 0, 1}, TestTank, OwnerComputer, 9);
    EXPECT_EQ(CheckFieldPick({2, 0, 1}), MoveRefusal::EnemyUnit);
    EXPECT_EQ(CheckFieldPick({2, 1, 1}), MoveRefusal::None); // an empty red field
    // Picking an empty red field is allowed, but dropping a unit on one is refused, and the unit
    // must still be at its origin afterwards.
    EXPECT_EQ(DropPickedField({1, 0, 1}, {2, 1, 1}), MoveRefusal::RedField);
    EXPECT_EQ(CellAt({1, 0, 1}).Unit, TestSoldier);
    // Onto an empty blue field the unit moves; the colours stay.
    EXPECT_EQ(DropPickedField({1, 0, 1}, {1, 2, 3}), MoveRefusal::None);
    EXPECT_EQ(CellAt({1, 2, 3}).Unit, TestSoldier);
    // From an empty red field onto the player's unit: the fields and their
    // colours are exchanged, so the unit stands on a red-born field now blue.
    EXPECT_EQ(DropPickedField({2, 1, 1}, {1, 2, 3}), MoveRefusal::None);
    EXPECT_EQ(CellAt({2, 1, 1}).Unit, TestSoldier);
    EXPECT_EQ(CellAt({2, 1, 1}).Colour, ColourBlue);
    EXPECT_EQ(CellAt({1, 2, 3}).Colour, ColourRed);
    // A drop outside the grid is no refusal; it simply changes nothing.
    EXPECT_EQ(DropPickedField({2, 1, 1}, NoField), MoveRefusal::None);
    EXPECT_EQ(CellAt({2, 1, 1}).Unit, TestSoldier);
}

} // namespace
