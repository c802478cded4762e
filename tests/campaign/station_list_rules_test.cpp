/*
 * Pins the height of a station list row to the number of stations, the cap of 22 rows taken in
 * slot order, and the padding that gives profit texts equal length.
 */
#include "campaign/station_list_rules.h"

#include "campaign_world_fixture.h"

TEST(StationList, RowsTightenFromTheNineteenthStation) {
    EXPECT_EQ(StationListRowHeight(1), 26);
    EXPECT_EQ(StationListRowHeight(18), 26);
    EXPECT_EQ(StationListRowHeight(19), 22);
    EXPECT_EQ(StationListRowHeight(30), 22);
}

class StationListTest : public CampaignWorldTest {};

TEST_F(StationListTest, ShowsAtMostTwentyTwoStationsInSlotOrder) {
    for (u8 country = 1; country <= 30; ++country) PutStation(country, 1);
    // Emptying slot 2 leaves a hole that the list must skip: 29 stations remain, the second row
    // shows slot 3 and the last of 22 rows shows slot 23.
    Stations[2] = StationRecord{};
    EXPECT_EQ(StationCount(), 29);
    const std::vector<u8> slots = ListedStationSlots();
    ASSERT_EQ(slots.size(), 22u);
    EXPECT_EQ(slots[0], 1);
    EXPECT_EQ(slots[1], 3);
    EXPECT_EQ(slots[21], 23);
}

TEST_F(StationListTest, DailyProfitsLineUp) {
    Countries[1].Level = 1;
    Countries[2].Level = 5;
    PutStation(1, 1); // 10,000$
    PutStation(2, 5); // 840,000$
    const std::string small = AlignedDailyProfit(1), large = AlignedDailyProfit(2);
    EXPECT_EQ(small.size(), large.size());
    EXPECT_EQ(small.substr(small.size() - 7), "10,000$");
    EXPECT_EQ(large.substr(large.size() - 8), "840,000$");
}
