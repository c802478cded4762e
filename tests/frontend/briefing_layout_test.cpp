/*
 * Checks where the mission briefing puts its unit cards and station pictures. The layout functions
 * take no unit or station list but read the global AgencyUnits and Stations tables, where a zero
 * type marks a free slot. The fixture therefore empties both tables before and after each test.
 */
#include "core/game_records.h"
#include "frontend/briefing_layout.h"

#include <gtest/gtest.h>

namespace {

class BriefingLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int slot = 0; slot <= MaxAgencyUnits; ++slot) AgencyUnits[slot].TypeNumber = 0;
        for (int slot = 1; slot <= MaxStations; ++slot) Stations[slot].Type = 0;
    }
    void TearDown() override { SetUp(); }
    // Adds to the slots already filled in the same test, since nothing is cleared between calls.
    static void Units(std::initializer_list<int> slots) {
        for (int slot : slots) AgencyUnits[slot].TypeNumber = 100;
    }
};

} // namespace

TEST_F(BriefingLayoutTest, RowsBreakAtTheirSlotNumbersNotAtTheCount) {
    AgencyUnits[0].TypeNumber = 9; // the agency's own character is not shown
    Units({1, 2, 6});
    const BriefingUnitLayout layout = BriefingUnitCards();
    // Slots 1 to 4 belong to the first row and slot 6 to the second, 79 lower, where it takes the
    // left edge because slot 5 is free.
    const std::vector<BriefingCard> expected = {{1, 500, 44}, {2, 575, 44}, {6, 500, 123}};
    EXPECT_EQ(layout.Cards, expected);
    EXPECT_EQ(layout.StationsTop, 207);

    Units({10});
    EXPECT_EQ(BriefingUnitCards().Cards.back(), (BriefingCard{10, 500, 202}));
}

// The stations heading stays under the cards, not below the free slots after them.
TEST_F(BriefingLayoutTest, StationsHeadingFollowsTheLastRowOfCards) {
    EXPECT_EQ(BriefingUnitCards().StationsTop, 128);
    Units({1, 2, 3});
    EXPECT_EQ(BriefingUnitCards().StationsTop, 128);
    Units({4});
    EXPECT_EQ(BriefingUnitCards().StationsTop, 128);
    Units({5});
    EXPECT_EQ(BriefingUnitCards().StationsTop, 207);
}

TEST_F(BriefingLayoutTest, AtMostTwentyFourUnitsAreShown) {
    for (int slot = 1; slot <= 40; ++slot) Units({slot});
    const BriefingUnitLayout layout = BriefingUnitCards();
    ASSERT_EQ(layout.Cards.size(), 24u);
    EXPECT_EQ(layout.Cards.back(), (BriefingCard{24, 725, 439}));
    EXPECT_EQ(layout.StationsTop, 128 + 395);
}

// Pictures are 37 apart, so slot 5, fourth in its row, stands at 500 + 3 * 37 = 611. Slot 9 opens
// the second row although only seven stations precede it.
TEST_F(BriefingLayoutTest, TenStationsMakeARowOfEightAndOneOfTwo) {
    for (int slot = 1; slot <= 10; ++slot) Stations[slot].Type = 1;
    Stations[20].Type = 3;
    Stations[4].Type = 0;
    const std::vector<BriefingCard> places = BriefingStationPlaces(200);
    ASSERT_EQ(places.size(), 10u);
    EXPECT_EQ(places[0], (BriefingCard{1, 500, 242}));
    EXPECT_EQ(places[3], (BriefingCard{5, 611, 242}));
    EXPECT_EQ(places[6], (BriefingCard{8, 722, 242}));
    EXPECT_EQ(places[7], (BriefingCard{9, 500, 292}));
    EXPECT_EQ(places[9], (BriefingCard{20, 574, 292}));
}
