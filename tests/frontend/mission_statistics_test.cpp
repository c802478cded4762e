/*
 * Checks the texts, score, balance values and picture positions of a mission's statistics by
 * writing to the global records and calling one function at a time. The fixture resets the records
 * that the tests share, leaving three priced unit types in an otherwise blank catalogue. The cargo
 * hold and the battle log keep their count in element 0, so tests also place rows past that count
 * to see that they are left out. The catalogue and the countries are copied back after each test.
 */
#include "frontend/mission_statistics.h"

#include "campaign/station_prices.h"
#include "core/countries.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Leaves the catalogue and the countries as it found them, for the suites that build them once.
class MissionStatistics : public ::testing::Test {
  protected:
    void TearDown() override {
        UnitCatalogue = savedCatalogue;
        Countries = savedCountries;
    }
    void SetUp() override {
        // The catalogue must be copied before the Fill below, or TearDown would put back the blank
        // one.
        savedCatalogue = UnitCatalogue;
        savedCountries = Countries;
        GameState = GameStateTemplate;
        CargoHold.Fill(ItemTemplate);
        Stations.Fill(StationRecord{});
        AgencyUnits.Fill(AgencyUnitTemplate);
        BattleStatsLog.Fill(BattleStatsEntry{});
        UnitCatalogue.Fill(ItemTemplate);
        // Prices follow the numbers, so type 11 costs 11,000 and type 13 costs 13,000; the value
        // tests rely on this.
        for (u16 n : {11, 12, 13}) {
            UnitCatalogue[n].Number = n;
            UnitCatalogue[n].Price = 1000u * n;
        }
    }
    // Entries start at element 1 because element 0's Value holds the count: two pairs fill
    // elements 1 and 2 and set the count to 2.
    void Log(std::initializer_list<std::pair<u8, u16>> entries) {
        int i = 0;
        for (auto [kind, value] : entries) BattleStatsLog[++i] = {kind, value};
        BattleStatsLog[0].Value = static_cast<u16>(i);
    }
    BoundedArray<UnitType, 0, 1000> savedCatalogue;
    BoundedArray<CountryRecord, 0, 150> savedCountries;
};

} // namespace

TEST_F(MissionStatistics, TitleFollowsTheModeAndTheResult) {
    // With tag 0 the result picks the title, and GoalMakeProfit has its own for result 1. Tag 1
    // gives STATISTICS for both results tried. An empty optional stands for no title.
    struct Case {
        i32 tag;
        u8 result, goal;
        std::optional<std::string> title;
    } cases[] = {
        {0, 1, 2, "VICTORY"},    {0, 1, GoalMakeProfit, "END OF MISSION"},
        {0, 255, 2, "DEFEAT"},   {1, 0, 2, "STATISTICS"},
        {1, 1, 2, "STATISTICS"}, {0, 0, 2, std::nullopt},
        {5, 1, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        GameState.MissionResult = c.result;
        GameState.MissionGoal = c.goal;
        EXPECT_EQ(MissionEndTitle(c.tag), c.title) << c.tag << " " << int(c.result) << " " << int(c.goal);
    }
}

TEST_F(MissionStatistics, TimeTextNamesTheDeadlineOfGoalsThatHaveOne) {
    EXPECT_EQ(StatisticsTimeText(1, 0), "As soon as possible.");
    // The days reach the text for these four goals; goals 3 and 7 are given 12 as well and still
    // yield an empty text.
    for (u8 goal : {2, 4, 5, 6}) EXPECT_EQ(StatisticsTimeText(goal, 12), "12 days.") << int(goal);
    EXPECT_EQ(StatisticsTimeText(3, 12), "");
    EXPECT_EQ(StatisticsTimeText(7, 12), "");
}

TEST_F(MissionStatistics, OnlyTheHuntNamesItsGroupsHomeAsTheObjectivesPlace) {
    // SetUp does not touch EnemyGroups, so groups left by another test are cleared here.
    EnemyGroups.Fill(EnemyGroup{});
    EnemyGroups[4].HomeCode = 203;
    GameState.MissionGoal = GoalFindAndDestroy;
    // Under this goal the amount is an index: 4 leads to EnemyGroups[4] and its HomeCode.
    GameState.GoalAmount = 4;
    EXPECT_EQ(ObjectiveLocation(), 203);
    GameState.GoalAmount = 21; // numbers no group
    EXPECT_EQ(ObjectiveLocation(), 0);
    // Amount 4 numbers a real group again, so the 0 comes from the goal and not from the index.
    GameState.MissionGoal = GoalQuickProfit;
    GameState.GoalAmount = 4;
    EXPECT_EQ(ObjectiveLocation(), 0);
}

TEST_F(MissionStatistics, TimeTermRewardsHoursLeftAndPenalisesTheQuickProfitsHours) {
    // Days count from 1: day 3 at hour 14 is 2 x 24 + 14 = 62 hours, and each takes off 3 points.
    EXPECT_EQ(MissionTimeTerm(GoalQuickProfit, 3, 14, 0), -186);    // 62 hours played
    EXPECT_EQ(MissionTimeTerm(GoalFindAndDestroy, 2, 6, 10), 1050); // 5 x (240 - 30)
    // Day 11 at hour 0 is exactly 240 hours played, so none of the 10 days is left to reward.
    EXPECT_EQ(MissionTimeTerm(GoalMakeProfit, 11, 0, 10), 0);       // the deadline has passed
    EXPECT_EQ(MissionTimeTerm(GoalFindAndDestroy, 10, 23, 10), 5);  // the last hour
}

TEST_F(MissionStatistics, ScoreTruncatesTowardZeroAndAddsTimeOnlyWhenItCounts) {
    // The first amount is divided by 10,000: -1.5 becomes -1, where rounding down would give -2.
    EXPECT_EQ(ComputeMissionScore(-15000, 0, 0, false), -1);
    EXPECT_EQ(ComputeMissionScore(-9999, 0, 0, false), 0);
    // Each quotient is cut before the sum, 123.4567 to 123 and 3.5 to 3, and the 1050 is ignored
    // while the flag is false.
    EXPECT_EQ(ComputeMissionScore(1234567, 350000, 1050, false), 123 + 3);
    EXPECT_EQ(ComputeMissionScore(1234567, 350000, 1050, true), 123 + 3 + 1050);
    EXPECT_EQ(ComputeMissionScore(50000, 0, -186, true), 5 - 186);

    GameState.MissionResult = 1;
    EXPECT_TRUE(ScoreHasTimeTerm(MissionOverMode));
    EXPECT_FALSE(ScoreHasTimeTerm(StatisticsMode));
    GameState.MissionResult = 255;
    EXPECT_FALSE(ScoreHasTimeTerm(MissionOverMode));
}

TEST_F(MissionStatistics, ScoreLineShowsEveryTerm) {
    EXPECT_EQ(ScoreTimeTermText(GoalQuickProfit, -186, true), "- (Time Penalty)186");
    EXPECT_EQ(ScoreTimeTermText(GoalMakeProfit, 0, true), "+(Time Bonus:)0");
    EXPECT_EQ(ScoreTimeTermText(GoalFindAndDestroy, 1050, false), "");
    // The total is an argument of its own, so the caller must hand over 123 + 3 + 1050 = 1176
    // itself.
    EXPECT_EQ(ScoreLine(1234567, 350000, "+(Time Bonus:)1050", 1176),
              "SCORE = (5) 1,234,567$/10.000 + (6) 350,000$/100.000  +(Time Bonus:)1050 = 1176");
    // The spaces around the time term stay when it is empty, which leaves three before the equals
    // sign.
    EXPECT_EQ(ScoreLine(-15000, 0, "", -1), "SCORE = (5) -15,000$/10.000 + (6) 0$/100.000   = -1");
}

TEST_F(MissionStatistics, BalanceSheetValuesCountOnlyUsedSlots) {
    EXPECT_EQ(CargoValue(), 0);
    EXPECT_EQ(StationsValue(), 0);
    EXPECT_EQ(UnitsValue(), 0);

    CargoHold[0].Number = 2;
    CargoHold[1].Price = 300;
    CargoHold[1].Quantity = 4;
    CargoHold[2].Price = 50;
    CargoHold[2].Quantity = 250;
    CargoHold[3] = CargoHold[1]; // past the count
    EXPECT_EQ(CargoValue(), 1200 + 12500);

    Countries[7].Level = 2;
    Countries[8].Level = 1;
    Stations[3].Country = 7;
    Stations[3].Type = 1;
    Stations[30].Country = 8;
    Stations[30].Type = 5;
    Stations[4].Country = 9; // no type: no station
    // The expected sum uses the real price function, so this checks which slots are added up, not
    // the prices themselves.
    EXPECT_EQ(StationsValue(), ComputeStationPrice(7, 1, false) + ComputeStationPrice(8, 5, false));

    AgencyUnits[0].TypeNumber = 11; // the agency's own character is not counted
    AgencyUnits[0].PricePaid = 999;
    AgencyUnits[1].TypeNumber = 12;
    AgencyUnits[1].PricePaid = 700;
    AgencyUnits[239].TypeNumber = 13;
    AgencyUnits[239].PricePaid = 50;
    AgencyUnits[5].PricePaid = 123; // no unit type: a free slot
    EXPECT_EQ(UnitsValue(), 750);
}

TEST_F(MissionStatistics, ValuesSaturateInsteadOfWrapping) {
    CargoHold[0].Number = 250;
    for (int row = 1; row <= 250; ++row) {
        // One row is already worth 21,474,836 x 255 = 5,476,083,180, beyond both 32-bit ranges, so
        // the product itself needs a wider type.
        CargoHold[row].Price = std::numeric_limits<i32>::max() / 100;
        CargoHold[row].Quantity = 255;
    }
    EXPECT_EQ(CargoValue(), std::numeric_limits<i32>::max());
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        AgencyUnits[slot].TypeNumber = 11;
        AgencyUnits[slot].PricePaid = std::numeric_limits<u32>::max();
    }
    EXPECT_EQ(UnitsValue(), std::numeric_limits<i32>::max());
}

TEST_F(MissionStatistics, DestroyedUnitsAllCountButOnlyTheFirstGetPictures) {
    Log({{StatsEnemyUnitDestroyed, 11}, {StatsBankRobbed, 40}, {StatsEnemyUnitDestroyed, 13}, {2, 12}});
    EXPECT_EQ(DestroyedUnitsValue(), 11000 + 13000);
    EXPECT_EQ(DestroyedUnitTypes(DestroyedUnitPictures), (std::vector<u16>{11, 13}));
    EXPECT_EQ(RobbedBankCountries(RobbedBankPictures), (std::vector<u8>{40}));

    BattleStatsLog.Fill(BattleStatsEntry{});
    for (int i = 1; i <= 150; ++i) BattleStatsLog[i] = {StatsEnemyUnitDestroyed, 12};
    // The countries run from 1 to 60, so a list cut at 50 has to end with country 50.
    for (int i = 151; i <= 210; ++i) BattleStatsLog[i] = {StatsBankRobbed, static_cast<u16>(i - 150)};
    BattleStatsLog[211] = {StatsEnemyUnitDestroyed, 900}; // no such type: worth nothing
    BattleStatsLog[212] = {StatsEnemyUnitDestroyed, 12};  // past the count
    BattleStatsLog[0].Value = 211;
    // All 150 units count towards the value, though the picture list below stops at 140.
    EXPECT_EQ(DestroyedUnitsValue(), 150 * 12000);
    EXPECT_EQ(DestroyedUnitTypes(DestroyedUnitPictures).size(), 140u);
    const std::vector<u8> banks = RobbedBankCountries(RobbedBankPictures);
    ASSERT_EQ(banks.size(), 50u);
    EXPECT_EQ(banks.front(), 1);
    EXPECT_EQ(banks.back(), 50);

    BattleStatsLog[0].Value = 60000; // a count beyond the log reads the log to its end
    // The 150 units, the one of type 900 and the one in entry 212 make 152: the list keeps a type
    // that is worth nothing.
    EXPECT_EQ(DestroyedUnitTypes(1000).size(), 152u);
}

TEST_F(MissionStatistics, PictureCellsRunInRowsFromTheirCorner) {
    // Stations run 25 to a row, 30 across and 41 down, so index 24 ends the first row and index 25
    // starts the second.
    EXPECT_EQ(StationCellPlace(0), (StatCellPlace{33, 150}));
    EXPECT_EQ(StationCellPlace(24), (StatCellPlace{3 + 30 * 25, 150}));
    EXPECT_EQ(StationCellPlace(25), (StatCellPlace{33, 191}));
    EXPECT_EQ(UnitCellPlace(0), (StatCellPlace{32, 250}));
    EXPECT_EQ(UnitCellPlace(28), (StatCellPlace{32, 280}));
    // 139 = 4 x 28 + 27 is the last column of the fifth row, and the last of the 140 pictures.
    EXPECT_EQ(DestroyedUnitCellPlace(139), (StatCellPlace{5 + 27 * 28, 360 + 4 * 27}));
    EXPECT_EQ(RobbedBankCellPlace(26), (StatCellPlace{63, 541}));
    EXPECT_EQ(StatPictureScale(54), 2);
    EXPECT_EQ(StatPictureScale(55), 4);
}
