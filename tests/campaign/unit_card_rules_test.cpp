/*
 * Checks the rules that decide what a unit card and an info card show: symbol and insignia cells,
 * strength figures, boxes and rows, labels, colours and picture paths. Nothing is drawn, so the
 * expected numbers are the cells, levels and positions that the rule functions return. The tests
 * write straight into the global AgencyUnits and CombatSetup, which are put back before each test,
 * and compare against a catalogue built once for the suite.
 */
#include "campaign/unit_card_rules.h"
#include "card_test_records.h"
#include "core/combat_setup.h"
#include "core/game_reset.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <gtest/gtest.h>

namespace {

constexpr u16 F16A = 93;       // fighter
constexpr u16 Boeing737 = 180; // cargo plane
constexpr u16 Lieutenant = 1;  // a character

// The first catalogue type of a category and subcategory.
u16 FirstOf(u8 category, u8 subcategory) {
    // The search starts at 1, so 0 is free to mean that nothing was found, and the lowest matching
    // number wins.
    for (int n = 1; n <= HighestUnitNumber; ++n)
        if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
            return static_cast<u16>(n);
    // ADD_FAILURE records the failure but does not leave the function, so the caller goes on with
    // type 0 and its own checks may fail as a consequence.
    ADD_FAILURE() << "no type " << int(category) << "/" << int(subcategory);
    return 0;
}

class UnitCardRulesTest : public ::testing::Test {
  protected:
    // All tests of the suite share this one catalogue. A test that needs different figures changes
    // a copy of a type, since a write to UnitCatalogue would reach the tests after it.
    static void SetUpTestSuite() { BuildTestCatalogue(); }
    void SetUp() override {
        // Both records are globals and would carry one test's values into the next. The battle
        // category test also relies on the template for its first answer of 0.
        ResetAgencyUnits();
        CombatSetup = CombatSetupTemplate;
    }
};

} // namespace

TEST_F(UnitCardRulesTest, SymbolCellsFollowTheCategoryTable) {
    struct Case {
        u8 category, subcategory, cell;
    };
    // Each pair is written out because the cells follow no formula. The codes are cast to int in
    // the message, as a u8 would be printed as a character.
    for (const Case c :
         {Case{2, 1, 4},  Case{2, 2, 1},  Case{2, 3, 1},  Case{2, 4, 0},  Case{2, 5, 3},  Case{2, 6, 2},
          Case{3, 2, 9},  Case{3, 4, 8},  Case{3, 5, 7},  Case{3, 6, 6},  Case{3, 7, 5},  Case{4, 1, 15},
          Case{4, 2, 15}, Case{4, 3, 16}, Case{5, 1, 13}, Case{5, 2, 13}, Case{5, 3, 14}, Case{5, 4, 12},
          Case{5, 5, 11}, Case{5, 6, 10}, Case{5, 7, 14}, Case{5, 8, 0},  Case{5, 9, 0}})
        EXPECT_EQ(CategorySymbolCell(c.category, c.subcategory), c.cell)
            << int(c.category) << "/" << int(c.subcategory);
    EXPECT_EQ(CategorySymbolCell(4, 4), 16); // politicians look like lawyers
    // Categories 1 and 7 are not in the table and give 0. That is also the answer for 2/4, 5/8 and
    // 5/9, so a caller cannot read 0 as an unknown category.
    EXPECT_EQ(CategorySymbolCell(1, 1), 0);
    EXPECT_EQ(CategorySymbolCell(7, 3), 0);
}

// The second argument has three meanings. 0 is the own character or a plain catalogue card, a
// small number is a slot in AgencyUnits, and from 240 up the level itself is packed in, as 244 -
// 240 = 4 and 255 - 240 = 15. Experience 45 gives level 2 and 79 gives level 3, which fits whole
// steps of 20.
TEST_F(UnitCardRulesTest, InsigniaLevelComesFromTheReference) {
    AgencyUnits[0].TypeNumber = Lieutenant;
    AgencyUnits[0].Experience = 45;
    AgencyUnits[7].TypeNumber = F16A;
    AgencyUnits[7].Experience = 79;
    EXPECT_EQ(CardExperienceLevel(Lieutenant, 0), 2); // the agency's own character
    EXPECT_EQ(CardExperienceLevel(F16A, 0), 0);       // any other catalogue card
    EXPECT_EQ(CardExperienceLevel(F16A, 7), 3);
    EXPECT_EQ(CardExperienceLevel(F16A, 240), 0);
    EXPECT_EQ(CardExperienceLevel(F16A, 244), 4);
    EXPECT_EQ(CardExperienceLevel(F16A, 255), 15);
}

// Each side has six cells, side 0 from cell 0 and side 1 from cell 6. Levels above 5 stay on the
// side's last cell: level 15 on side 1 gives 6 + 5 = 11. Without that limit, level 6 of side 0
// would show the first insignia of side 1.
TEST_F(UnitCardRulesTest, InsigniaCellStaysWithinItsSide) {
    EXPECT_EQ(RankCell(0, 0), 0);
    EXPECT_EQ(RankCell(5, 0), 5);
    EXPECT_EQ(RankCell(0, 1), 6);
    EXPECT_EQ(RankCell(3, 1), 9);
    EXPECT_EQ(RankCell(6, 0), 5);
    EXPECT_EQ(RankCell(15, 0), 5);
    EXPECT_EQ(RankCell(15, 1), 11);
}

TEST_F(UnitCardRulesTest, FiguresAreAnAgencyUnitsCurrentStrengthsElseTheCatalogues) {
    AgencyUnits[3].TypeNumber = F16A;
    AgencyUnits[3].Strength[StrengthAir] = 1;
    EXPECT_EQ(CardStrengthFigures(F16A, 3)[StrengthAir], 1);
    // Reference 0 gives the catalogue's figures for this type, and so does 245, which holds a
    // level and must not be used as a slot number.
    EXPECT_EQ(CardStrengthFigures(F16A, 0), UnitCatalogue[F16A].Strength);
    EXPECT_EQ(CardStrengthFigures(F16A, 245), UnitCatalogue[F16A].Strength);
}

TEST_F(UnitCardRulesTest, StrengthBoxesDependOnTheKindOfUnit) {
    using Boxes = std::vector<std::pair<u8, int>>;
    // Reduces each box to its category and left edge, so that one comparison covers the number of
    // boxes, their order and their places.
    auto boxes = [](u16 type) {
        Boxes out;
        for (const CardStrengthBox& box : CardStrengthBoxes(UnitCatalogue[type]))
            out.push_back({box.Category, box.Left});
        return out;
    };
    EXPECT_EQ(boxes(FirstOf(4, 3)), (Boxes{{StrengthLegal, 1}}));
    EXPECT_EQ(boxes(FirstOf(4, 1)), (Boxes{{StrengthConvert, 1}}));
    EXPECT_EQ(boxes(FirstOf(4, 4)), (Boxes{{StrengthConvert, 1}})); // a politician
    EXPECT_EQ(boxes(Boeing737), (Boxes{{StrengthAir, 1}}));
    // A unit with three boxes has them 14 apart, at 1, 15 and 29. A single box takes the first
    // place.
    EXPECT_EQ(boxes(F16A), (Boxes{{StrengthArmy, 1}, {StrengthUrban, 15}, {StrengthAir, 29}}));
    // A one-digit figure is moved 3 to the right inside its box, 15 + 3 = 18, while two digits
    // start at the box's left edge. 9 and 10 lie on either side of the change.
    EXPECT_EQ(CardFigureLeft(15, 9), 18);
    EXPECT_EQ(CardFigureLeft(15, 10), 15);
}

TEST_F(UnitCardRulesTest, LabelIsShortForCargoPlanesAndBattleCards) {
    // The labels are C strings, so EXPECT_STREQ is needed to compare their characters; EXPECT_EQ
    // would compare addresses.
    EXPECT_STREQ(CardStrengthLabel(UnitCatalogue[Boeing737], false), "str");
    EXPECT_STREQ(CardStrengthLabel(UnitCatalogue[F16A], false), "strength");
    EXPECT_STREQ(CardStrengthLabel(UnitCatalogue[F16A], true), "str");
}

TEST_F(UnitCardRulesTest, BattleCardsAreDrawnOnlyForARealCombatCategory) {
    EXPECT_EQ(BattleCardCategory(), 0);
    CombatSetup.CombatCategory = 3;
    EXPECT_EQ(BattleCardCategory(), 3);
    // A category out of range counts as no category, so 9 gives the same 0 as an untouched setup.
    CombatSetup.CombatCategory = 9;
    EXPECT_EQ(BattleCardCategory(), 0);
}

TEST_F(UnitCardRulesTest, BattleBoxTakesTheConvertColoursForAUnitThatConverts) {
    UnitType plain = UnitCatalogue[F16A];
    // Set to zero on the copy so that the first half does not depend on the catalogue's own
    // Convert figure.
    plain.Strength[StrengthConvert] = 0;
    for (u8 c = 1; c <= 5; ++c) EXPECT_EQ(BattleBoxColours(plain, c).Fill, StrengthCategory(c).Fill);
    UnitType converter = plain;
    // With a Convert strength above zero the unit's colours no longer depend on c: all five
    // categories give the same three.
    converter.Strength[StrengthConvert] = 2;
    for (u8 c = 1; c <= 5; ++c) {
        const StrengthColours colours = BattleBoxColours(converter, c);
        EXPECT_EQ(colours.Fill, CardFuchsia);
        EXPECT_EQ(colours.Figure, CardYellow);
        EXPECT_EQ(colours.Shadow, CardBlack);
    }
}

TEST_F(UnitCardRulesTest, InfoCardMainRowByCategory) {
    EXPECT_EQ(InfoCardMainRow(2, 6), StrengthArmy);
    EXPECT_EQ(InfoCardMainRow(3, 2), StrengthAir);
    EXPECT_EQ(InfoCardMainRow(4, 1), StrengthConvert);
    EXPECT_EQ(InfoCardMainRow(4, 2), StrengthConvert);
    EXPECT_EQ(InfoCardMainRow(4, 3), StrengthLegal);
    // 4/4 has Legal as its main row here, although its strength box on the unit card is Convert.
    // The two rules are separate, and a change to one does not carry over to the other.
    EXPECT_EQ(InfoCardMainRow(4, 4), StrengthLegal);
    for (u8 sub : {1, 2, 3, 7, 8, 9}) EXPECT_EQ(InfoCardMainRow(5, sub), StrengthUrban) << int(sub);
    for (u8 sub : {4, 5, 6}) EXPECT_EQ(InfoCardMainRow(5, sub), StrengthArmy) << int(sub);
}

TEST_F(UnitCardRulesTest, InfoCardRowsStandOnTheirLines) {
    auto lines = [](const std::vector<InfoCardRow>& rows) {
        std::vector<std::pair<u8, int>> out;
        for (const InfoCardRow& row : rows) out.push_back({row.Category, row.Top});
        return out;
    };
    using Lines = std::vector<std::pair<u8, int>>;
    // Rows are 12 apart. A full card uses 25, 37 and 49, and a card with a single row puts it on
    // the middle line, 37.
    EXPECT_EQ(lines(InfoCardRows(StrengthArmy)),
              (Lines{{StrengthArmy, 25}, {StrengthUrban, 37}, {StrengthAir, 49}}));
    EXPECT_EQ(lines(InfoCardRows(StrengthAir)), lines(InfoCardFullRows()));
    EXPECT_EQ(lines(InfoCardRows(StrengthConvert)), (Lines{{StrengthConvert, 37}}));
    EXPECT_EQ(lines(InfoCardRows(StrengthLegal)), (Lines{{StrengthLegal, 37}}));
    EXPECT_EQ(InfoCardRows(StrengthConvert)[0].LabelRight, 40);
    EXPECT_EQ(InfoCardRows(StrengthConvert)[0].BarLeft, 43);
    EXPECT_EQ(InfoCardRows(StrengthLegal)[0].BarLeft, 35);
    // The argument is the top of the first row, and the other three follow at 37, 49 and 61. Legal
    // comes before Convert, and Air has no row.
    EXPECT_EQ(lines(CharacterCardRows(25)),
              (Lines{{StrengthArmy, 25}, {StrengthUrban, 37}, {StrengthLegal, 49}, {StrengthConvert, 61}}));
}

TEST_F(UnitCardRulesTest, InfoCardValuesOfAnAgencyUnitAndOfACatalogueType) {
    AgencyUnits[4].TypeNumber = F16A;
    AgencyUnits[4].Strength = UnitCatalogue[F16A].Strength;
    AgencyUnits[4].Strength[StrengthAir] = 2;
    AgencyUnits[4].Experience = 33;
    // Type 0 with a slot number means that the type is read from the unit's record. Current comes
    // from the record too, while Maximum stays the catalogue's.
    const InfoCardValues unit = InfoCardValuesFor(0, 4);
    EXPECT_EQ(unit.TypeNumber, F16A);
    EXPECT_EQ(unit.Current[StrengthAir], 2);
    EXPECT_EQ(unit.Maximum, UnitCatalogue[F16A].Strength);
    EXPECT_EQ(unit.Experience, 33);
    const InfoCardValues type = InfoCardValuesFor(F16A, 0);
    // A catalogue type has no damage and no history, so both sets of strengths are equal and the
    // experience is 0.
    EXPECT_EQ(type.Current, type.Maximum);
    EXPECT_EQ(type.Experience, 0);
}

TEST_F(UnitCardRulesTest, CharacterStrengthsFallBackToTheCatalogueWhileAllFourAreZero) {
    AgencyUnits[0].TypeNumber = Lieutenant;
    AgencyUnits[0].Strength.Fill(0);
    AgencyUnits[0].Strength[StrengthAir] = 7; // Air does not count
    EXPECT_EQ(CharacterStrengthValues(Lieutenant).Current, UnitCatalogue[Lieutenant].Strength);
    // One point in Urban is enough to switch over. The record is then taken whole, with its zeros
    // and the 7 in Air.
    AgencyUnits[0].Strength[StrengthUrban] = 1;
    const InfoCardValues values = CharacterStrengthValues(Lieutenant);
    EXPECT_EQ(values.Current, AgencyUnits[0].Strength);
    EXPECT_EQ(values.Maximum, UnitCatalogue[Lieutenant].Strength);
}

TEST_F(UnitCardRulesTest, PictureOfATypeAndOfAGoodWithoutFolder) {
    UnitType type;
    type.PictureFolder = "9E";
    type.Picture = "a21";
    // The folder and the picture name are joined below \SLI\ROB and .bin is added. The doubled
    // backslashes are C++ escapes for single ones.
    EXPECT_EQ(UnitPicturePath(type), "\\SLI\\ROB\\9E\\a21.bin");
    type.PictureFolder = "";
    EXPECT_EQ(UnitPicturePath(type), "\\SLI\\ROB\\\\a21.bin");
}
