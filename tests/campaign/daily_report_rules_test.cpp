/*
 * Checks the figures and texts of the daily report: row heights, station profit, world news and
 * enemy sightings. Stations come from PutStation and enemy moves from Log, both writing the global
 * tables that the rules read. Country levels are set to 1 before each test so that the profits are
 * known amounts.
 */
#include "campaign/daily_report_rules.h"
#include "campaign/station_prices.h"
#include "campaign_world_fixture.h"
#include "core/unit_type.h"

#include <limits>

namespace {

constexpr u8 Norway = 1, Sweden = 2, Finland = 3, Denmark = 4;

class DailyReportRulesTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        EnemyMovementLog.Fill(EnemyMoveEntry{});
        for (u8 c : {Norway, Sweden, Finland, Denmark}) Countries[c].Level = 1;
    }
    // Moves are stored from slot 1 on, and the Group field of slot 0 holds their count. Entries
    // beyond the count stay in the table.
    static void Log(std::initializer_list<EnemyMoveEntry> moves) {
        u8 n = 0;
        for (const EnemyMoveEntry& move : moves) EnemyMovementLog[++n] = move;
        EnemyMovementLog[0].Group = n;
    }
    static std::string Name(u8 country) { return Countries[country].Name.Str(); }
};

} // namespace

TEST_F(DailyReportRulesTest, RowsShrinkAsStationsAreAdded) {
    // The pairs sit on both sides of each step: 15 up to 18 stations, 13 from 19 to 22, and 11
    // from 23.
    const std::pair<int, int> heights[] = {{0, 15},  {18, 15}, {19, 13}, {20, 13},
                                           {22, 13}, {23, 11}, {25, 11}, {30, 11}};
    for (auto [stations, height] : heights) EXPECT_EQ(StationRowHeight(stations), height) << stations;
}

TEST_F(DailyReportRulesTest, TheDaysProfitIsCreditedForEveryDayPassed) {
    CreditStationProfit(3);
    EXPECT_EQ(GameState.Cash, 0) << "no station, nothing credited";
    PutStation(Sweden, 1);         // 10000 a day at level 1
    PutStation(Denmark, 2);        // 22000
    // PutStation has filled slots 1 and 2, so slot 5 is still free for the incomplete entry.
    Stations[5].Country = Finland; // a slot without a type earns nothing
    EXPECT_EQ(CountStations(), 2);
    EXPECT_EQ(DailyStationProfit(), 32000);
    GameState.Cash = 500;
    CreditStationProfit(3);
    EXPECT_EQ(GameState.Cash, 500 + 3 * 32000);
}

TEST_F(DailyReportRulesTest, ACreditTooLargeForTheCashStopsAtItsLimit) {
    for (u8 c = 1; c <= MaxStations; ++c) {
        Countries[c].Level = 5;
        PutStation(c, 5); // 840000 a day each
    }
    GameState.Cash = 1000;
    // One station earns 168,000,000 in 200 days, so thirteen already pass the i32 maximum of
    // 2,147,483,647. The sum has to stop there instead of wrapping to a negative amount.
    CreditStationProfit(200);
    EXPECT_EQ(GameState.Cash, std::numeric_limits<i32>::max());
}

TEST_F(DailyReportRulesTest, NewsLinesNameTheCountryAndItsPartner) {
    Countries[Sweden].StatusPartner = Finland;
    struct Case {
        u8 status;
        std::string text;
    };
    // The partner comes from the country's record, not from the news entry, and appears for
    // statuses 2, 3 and 5 only, although it is set in every case.
    const Case cases[] = {
        {0, "situation restored in " + Name(Sweden)},
        {1, "in " + Name(Sweden)},
        {2, "in " + Name(Sweden) + " by " + Name(Finland)},
        {3, "among " + Name(Sweden) + " & " + Name(Finland)},
        {4, "in " + Name(Sweden)},
        {5, "among " + Name(Sweden) + " & " + Name(Finland)},
    };
    for (const Case& c : cases) EXPECT_EQ(WorldNewsText({1, Sweden, 0, c.status}), c.text) << int(c.status);
}

TEST_F(DailyReportRulesTest, StationsReportWhatTheySaw) {
    PutStation(Sweden, 2);
    PutStation(Denmark, 4);
    EnemyGroups[3].Boss = 21;
    const std::string boss = UnitCatalogue[21].Name.Str();
    ASSERT_FALSE(boss.empty());
    // The fourth value selects the report: 1 gives a departure, 3 an arrival, and 0, as in the
    // second move, gives no sighting. The last value is the country whose station reports.
    Log({{3, Sweden, Norway, 1, Sweden}, {3, Norway, Finland, 0, 0}, {3, Finland, Denmark, 3, Denmark}});
    const std::vector<EnemySighting> seen = EnemySightings();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Observer, "From " + Name(Sweden) + " House:");
    EXPECT_EQ(seen[0].Event, boss + " has left " + Name(Sweden));
    EXPECT_EQ(seen[1].Observer, "From " + Name(Denmark) + " Complex:");
    EXPECT_EQ(seen[1].Event, boss + " arrived in " + Name(Denmark));

    // The two later moves of the first log are still in their slots, so an empty result also shows
    // that the count is respected.
    Log({{3, Norway, Finland, 0, 0}});
    EXPECT_TRUE(EnemySightings().empty());
}
