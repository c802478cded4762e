// What the battle window reads before it draws: where the fields and strip
// slots are, what lies under the pointer, whose units fight, the info panel's
// values and the explosions.
#include "combat/battle_layout.h"
#include "combat/deploy_strip.h"
#include "combat/explosion_rows.h"
#include "combat/unit_info_panel.h"
#include "core/unit_categories.h"

#include "combat_fixture.h"

namespace {

// Adds screen positions to the cleared grid. The base set-up has to run first, since it prepares
// the grid that the layout then fills.
class BattleWindowRulesTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        LayoutBattleGridPositions();
    }
};

TEST_F(BattleWindowRulesTest, FieldsStandInThreeColumnsPerHalfWithTheMiddleLaneTowardTheCentre) {
    struct Case {
        BattleField field;
        ScreenPoint at;
    };
    // Columns are 111 pixels apart (56, 167, 278 and 446, 557, 668) and lanes 125 (31, 156, 281).
    // Lane 2 is shifted 26 pixels toward the centre, so 278 becomes 304 on the left and 446
    // becomes 420 on the right.
    const Case cases[] = {
        {{1, 2, 1}, {56, 31}},  {{1, 1, 1}, {167, 31}},  {{1, 0, 1}, {278, 31}},  {{1, 0, 2}, {304, 156}},
        {{2, 0, 1}, {446, 31}}, {{2, 0, 2}, {420, 156}}, {{2, 2, 3}, {668, 281}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleFieldPosition(c.field), c.at) << int(c.field.Half) << int(c.field.Depth);
        EXPECT_EQ(CellAt(c.field).X, c.at.X);
        EXPECT_EQ(CellAt(c.field).Y, c.at.Y);
    }
}

TEST_F(BattleWindowRulesTest, AFieldIsHitOnlyStrictlyInsideItsSquare) {
    const BattleField field{2, 1, 3}; // at (557, 281)
    // The square spans 74 pixels and its borders do not count: x from 558 to 630 hits, while 557
    // and 631 miss. The same goes for y between 281 and 355.
    EXPECT_EQ(HitTestBattleGrid(558, 282), field);
    EXPECT_EQ(HitTestBattleGrid(630, 354), field);
    EXPECT_EQ(HitTestBattleGrid(557, 300), NoField);
    EXPECT_EQ(HitTestBattleGrid(631, 300), NoField);
    EXPECT_EQ(HitTestBattleGrid(600, 355), NoField);
    EXPECT_EQ(HitTestBattleGrid(400, 100), NoField); // between the halves
}

TEST_F(BattleWindowRulesTest, ColumnOutlinesIncludeTheHeadquartersColumns) {
    const std::vector<ColumnOutline> outlines = ColumnOutlines();
    // Each half has three columns plus one for its headquarters, which lies 105 pixels outside the
    // rearmost column. On the left that is 56 - 105 = -49, partly off the screen.
    ASSERT_EQ(outlines.size(), 8u);
    EXPECT_EQ(outlines[3].X, 56 - 105);
    EXPECT_EQ(outlines[7].X, 668 + 105);
    EXPECT_EQ(outlines[7].Direction, -1);
    // Both shapes are arrows pointing at the centre, with tips at 388 and 407. The red one is a
    // mirror image, each x offset o becoming 71 - o: the tip at +110 turns into -39. Its points
    // are also reordered so that both outlines run clockwise, which matters when comparing the
    // lists.
    const std::vector<ScreenPoint> blue = ColumnOutlinePoints({278, 31, 1});
    const std::vector<ScreenPoint> expectBlue{{251, 17},  {322, 17},  {388, 193},
                                              {322, 369}, {251, 369}, {317, 193}};
    EXPECT_EQ(blue, expectBlue);
    const std::vector<ScreenPoint> red = ColumnOutlinePoints({446, 31, -1});
    const std::vector<ScreenPoint> expectRed{{473, 17},  {544, 17},  {478, 193},
                                             {544, 369}, {473, 369}, {407, 193}};
    EXPECT_EQ(red, expectRed);
}

TEST_F(BattleWindowRulesTest, HoverShowsANewUnitOnceAndClearsWhenThePointerLeaves) {
    Put({1, 0, 1}, TestSoldier, OwnerPlayer, 3, 1); // at (278, 31)
    Put({2, 0, 1}, TestTank, OwnerComputer, 9);     // at (446, 31)
    u8 hovered = 0;
    HoverChange change = UpdateHover(280, 40, hovered);
    EXPECT_EQ(change.Show, (BattleField{1, 0, 1}));
    EXPECT_FALSE(change.Clear);
    // The remembered value reads as the digits of half, depth and lane: 101 is half 1, depth 0,
    // lane 1. A value of 0 means that nothing is shown.
    EXPECT_EQ(hovered, 101);

    change = UpdateHover(300, 60, hovered); // the same unit again
    EXPECT_FALSE(change.Show.Exists());
    EXPECT_FALSE(change.Clear);

    // 349 is 71 pixels from the field's left edge at 278. A click there would still hit the field,
    // whose square reaches to 351.
    change = UpdateHover(349, 40, hovered); // inside the field but past the 70-pixel hover square
    EXPECT_TRUE(change.Clear);
    EXPECT_EQ(hovered, 0);

    change = UpdateHover(450, 40, hovered);
    EXPECT_EQ(change.Show, (BattleField{2, 0, 1}));
    EXPECT_EQ(hovered, 201);

    // Straight from the computer's unit onto the player's: that one shows, and
    // the visit stops before it reaches the field that was shown.
    change = UpdateHover(280, 40, hovered);
    EXPECT_EQ(change.Show, (BattleField{1, 0, 1}));
    EXPECT_FALSE(change.Clear);
    EXPECT_EQ(hovered, 101);

    // Keeps only the position, so the field is empty but still lies under the pointer.
    CellAt({1, 0, 1}) = BattleCell{CellAt({1, 0, 1}).X, CellAt({1, 0, 1}).Y};
    change = UpdateHover(280, 40, hovered); // the unit has gone from under the pointer
    EXPECT_TRUE(change.Clear);
}

TEST_F(BattleWindowRulesTest, StripSlotsHitTestAndScrolling) {
    // Slots are 104 pixels apart, and an entry's X lies 17 pixels inside its slot: 15 + 17 = 32
    // and 327 + 17 = 344.
    EXPECT_EQ(DeploySlotX(1), 15);
    EXPECT_EQ(DeploySlotX(4), 327);
    LayoutDeploySlots();
    EXPECT_EQ(DeployList[1].X, 32);
    EXPECT_EQ(DeployList[4].X, 344);
    EXPECT_EQ(DeployList[60].Y, 478);
    for (int slot = 1; slot <= 6; ++slot) Own(slot, TestSoldier);
    BuildDeployList();
    // Unlike the grid, the strip includes its borders, so both 32 and 32 + 74 hit.
    EXPECT_EQ(HitTestDeployStrip(32, 478, 0), 1); // edges count
    EXPECT_EQ(HitTestDeployStrip(32 + 74, 478 + 74, 0), 1);
    EXPECT_EQ(HitTestDeployStrip(31, 500, 0), 0);
    // The last argument is the scroll offset, added to the visible slot. Slot 2 starts at 136, so
    // x 140 gives 2 + 2 = 4; slot 4 starts at 344, so x 350 gives 4 + 2 = 6.
    EXPECT_EQ(HitTestDeployStrip(140, 500, 2), 4); // slot 2 shows entry 4
    EXPECT_EQ(HitTestDeployStrip(350, 500, 2), 6);

    EXPECT_FALSE(CanScrollDeployStripLeft(0));
    EXPECT_TRUE(CanScrollDeployStripRight(0));
    EXPECT_TRUE(CanScrollDeployStripRight(1));
    EXPECT_FALSE(CanScrollDeployStripRight(2)); // six units scroll twice
    EXPECT_TRUE(CanScrollDeployStripLeft(2));
    // Entry 0 carries the number of units in the list. Three fit into the four visible slots, so
    // there is nothing to scroll to.
    DeployList[0].Unit = 3;
    EXPECT_FALSE(CanScrollDeployStripRight(0));
}

TEST_F(BattleWindowRulesTest, TheStripShowsTheConvertStrengthFirst) {
    Own(1, TestSecretary);
    Own(2, TestTank);
    AgencyUnits[2].Strength[3] = 7;
    // The secretary has strength 0 in the battle's category 3, so the 3 can only be her Convert
    // strength. The tank has no Convert strength and shows category 3, as 7 from the agency's
    // record and not 10 from the catalogue.
    EXPECT_EQ(DeployStripStrength(1), 3);
    EXPECT_EQ(DeployStripStrength(2), 7);
}

TEST_F(BattleWindowRulesTest, TheOwnerCaptionNamesTheStationOrTheEscort) {
    EXPECT_EQ(DeployOwnerCaption(), "Your Escort Units");
    CombatSetup.StationBattle = 1;
    CombatSetup.StationSlot = 3;
    Stations[3].Type = 2;
    Stations[3].Country = 12;
    EXPECT_EQ(DeployOwnerCaption(), "Units from your Agency " + StationTypes[2].Name.Str() + " in Land 12");
    // A slot that holds no station (0 or past the table) names none instead of failing.
    for (u8 slot : {u8(0), u8(MaxStations + 1), u8(255)}) {
        CombatSetup.StationSlot = slot;
        // Type and country both come out blank, which leaves two spaces in the middle and one at
        // the end.
        EXPECT_EQ(DeployOwnerCaption(), "Units from your Agency  in ") << int(slot);
    }
}

TEST_F(BattleWindowRulesTest, InfoPanelValuesOfBothSides) {
    Own(5, TestTank);
    AgencyUnits[5].Strength[3] = 4;
    AgencyUnits[5].Experience = 33;
    Put({1, 0, 1}, TestTank, OwnerPlayer, 4, 5, 10);
    InfoCardValues player = BattleInfoValues({1, 0, 1});
    EXPECT_EQ(player.Current[3], 4);
    EXPECT_EQ(player.Maximum[3], 10);
    // The field carries 10 points, but for a player's unit the experience is read from the agency
    // record that roster number 5 points to.
    EXPECT_EQ(player.Experience, 33);

    // A computer's unit has no agency record, so its experience comes from the points on the
    // field.
    Put({2, 0, 1}, TestTank, OwnerComputer, 6, 0, 47);
    InfoCardValues computer = BattleInfoValues({2, 0, 1});
    EXPECT_EQ(computer.Current[3], 6); // the battle's category from the field
    EXPECT_EQ(computer.Current[4], 8); // the rest from the catalogue
    EXPECT_EQ(computer.Experience, 47);
}

TEST_F(BattleWindowRulesTest, UnitNamesAreCutToTwentyFiveCharacters) {
    UnitCatalogue[TestSoldier].Name = "A soldier whose name runs on and on";
    const UnitNames names = FormatUnitNames(TestSoldier);
    EXPECT_EQ(names.Name, "A soldier whose name runs");
    EXPECT_EQ(names.Subcategory, SubcategoryOf(5, 5).Name.Str().substr(0, 25));
}

TEST_F(BattleWindowRulesTest, ExplosionRowsByTheStrikersKind) {
    // These three share Army strength 3 and vary the kind. Types 60 and 62 differ only in
    // subcategory, yet 62 gets attack row 0 and 60 gets row 3.
    DefineType(60, 5, 4, {0, 0, 3, 0, 0});
    DefineType(61, 3, 4, {0, 0, 3, 0, 5});
    DefineType(62, 5, 3, {0, 0, 3, 0, 0});
    struct Case {
        u16 type;
        int attack, breakthrough, pause;
    };
    // The two row functions must not be merged: types 61 and 62 use row 0 for an attack but row 3
    // for a breakthrough.
    const Case cases[] = {
        {TestSecretary, 2, 2, 100},
        {TestLawyer, 1, 1, 141},
        {TestSoldier, 3, 3, 100},
        {60, 3, 3, 100},
        {61, 0, 3, 100},
        {62, 0, 3, 100},
        {TestTank, 0, 0, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackExplosionRow(c.type), c.attack) << c.type;
        EXPECT_EQ(BreakthroughExplosionRow(c.type), c.breakthrough) << c.type;
        EXPECT_EQ(AttackFramePause(c.type), c.pause) << c.type;
    }
}

} // namespace
