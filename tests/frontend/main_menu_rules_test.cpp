/*
 * Checks the main menu's picture grid, its friezes and the reset done on the way back to it.
 * MenuFriezeSquares gets a callback that tells whether a unit type has a picture, so the tests can
 * invent the set of pictures and need no files. The grid and reset tests build the real category
 * tables and catalogue first, because they compare names in them.
 */
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "frontend/main_menu_rules.h"

#include <gtest/gtest.h>

#include <set>

TEST(MainMenuRules, GridItemsAreTheNamedGoodsInThreeColumns) {
    BuildCategoryTables();
    BuildUnitCatalogue();
    // Catalogue numbers in the order of MenuGridItemNames; a renumbered catalogue fails here.
    const std::array<u16, 9> numbers{93, 6, 384, 397, 51, 261, 239, 170, 427};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(UnitCatalogue[numbers[k]].Name, MenuGridItemNames[k]) << k;
    // Places fill downwards first, 53 apart: item 3 is at 165 + 2 * 53 = 271 and item 4 starts the
    // next column at 530.
    EXPECT_EQ(MenuGridItemPlace(1, 477, 165), (MenuSpot{477, 165}));
    EXPECT_EQ(MenuGridItemPlace(3, 477, 165), (MenuSpot{477, 271}));
    EXPECT_EQ(MenuGridItemPlace(4, 477, 165), (MenuSpot{530, 165}));
    EXPECT_EQ(MenuGridItemPlace(9, 477, 165), (MenuSpot{583, 271}));
}

TEST(MainMenuRules, PicturesAreDecodedSmallerWhenTheyAreWide) {
    EXPECT_EQ(MenuGridJpegScale(55), 1);
    EXPECT_EQ(MenuGridJpegScale(56), 2);
    EXPECT_EQ(MenuFriezeJpegScale(55), 2);
    EXPECT_EQ(MenuFriezeJpegScale(56), 4);
    // The picture is centred in its square. The results fit a side of 25: (25 - 24) / 2 = 0 and
    // (25 - 12) / 2 = 6, so the corner is 2, 577.
    EXPECT_EQ(FriezePictureCorner({2, 571}, 24, 12), (MenuSpot{2, 577}));
    EXPECT_EQ(FriezePictureCorner({2, 571}, 27, 28), (MenuSpot{1, 570})); // both divisions truncate to -1
}

// Each square searches upward from its own start number and takes the first type with a picture,
// so 63 wins over 64. Squares are 27 apart: 2 + 40 * 27 = 1082.
TEST(MainMenuRules, FirstFriezeShowsTheFirstTypeWithAPictureFromItsStart) {
    std::set<u16> withPicture{50, 63, 64, 90, 629};
    const auto squares = MenuFriezeSquares(0, [&](u16 n) { return withPicture.count(n) > 0; });
    ASSERT_EQ(squares.size(), 41u);
    EXPECT_EQ(squares[0].Place, (MenuSpot{2, 571}));
    EXPECT_EQ(squares[0].TypeNumber, 50);
    EXPECT_EQ(squares[1].TypeNumber, 63); // from 62 upward
    EXPECT_EQ(squares[2].TypeNumber, 90); // from 74 upward
    EXPECT_EQ(squares[40].Place, (MenuSpot{1082, 571}));
    EXPECT_EQ(squares[40].TypeNumber, 629); // from 530 upward
}

// With no picture at all, each search must end at the last number and leave type 0. The recorded
// numbers prove that the callback is never asked past the catalogue, and the final check that it
// was asked at all.
TEST(MainMenuRules, FirstFriezeSearchStopsAtTheCataloguesLastNumber) {
    std::vector<u16> asked;
    const auto squares = MenuFriezeSquares(0, [&](u16 n) {
        asked.push_back(n);
        return false;
    });
    for (const FriezeSquare& square : squares) EXPECT_EQ(square.TypeNumber, 0);
    for (u16 n : asked) EXPECT_LE(n, HighestUnitNumber);
    EXPECT_FALSE(asked.empty());
}

// The callback denies every picture, yet the numbers stay, so these friezes do not search. A
// missing picture is left to the caller through SkipWhenMissing.
TEST(MainMenuRules, OtherFriezesShowFixedNumbers) {
    const auto none = [](u16) { return false; };
    const auto one = MenuFriezeSquares(1, none);
    ASSERT_EQ(one.size(), 9u);
    EXPECT_EQ(one[0].Place, (MenuSpot{433, 96}));
    EXPECT_EQ(one[0].TypeNumber, 411);
    EXPECT_EQ(one[8].TypeNumber, 395);
    EXPECT_FALSE(one[8].SkipWhenMissing);
    const auto two = MenuFriezeSquares(2, none);
    ASSERT_EQ(two.size(), 40u);
    EXPECT_EQ(two[0].Place, (MenuSpot{2, 543}));
    EXPECT_EQ(two[39].Place, (MenuSpot{1055, 543}));
    EXPECT_EQ(two[39].TypeNumber, 434);
    EXPECT_TRUE(two[0].SkipWhenMissing);
    EXPECT_TRUE(MenuFriezeSquares(3, none).empty());
}

TEST(MainMenuRules, TheWayBackToTheMenuResetsThePlayedGame) {
    BuildCategoryTables();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
    BuildCountryTable();
    GameState.Cash = 123456;
    GameState.MissionResult = 1;
    AgencyUnits[5].TypeNumber = 93;
    Countries[7].AgencyStationType = 3;
    const auto categories = UnitCategories[2].Subcategories[1].Name;
    ResetGameBeforeMenu();
    EXPECT_EQ(GameState.Cash, GameStateTemplate.Cash);
    EXPECT_EQ(GameState.MissionResult, 0);
    EXPECT_EQ(AgencyUnits[5].TypeNumber, 0);
    EXPECT_EQ(Countries[7].AgencyStationType, 0);
    EXPECT_EQ(UnitCategories[2].Subcategories[1].Name, categories); // the static tables stay
    EXPECT_EQ(UnitCatalogue[93].Name, "F-16A Falcon");
}
