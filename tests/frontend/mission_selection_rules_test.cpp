/*
 * Checks the mission selection screen: the texts and picture places in the details of one mission,
 * and the rows of the mission grid. The details tests build a ScenarioRecord of their own and pass
 * it in. The grid functions read the global Scenarios table and DefinedScenarioCount, so those
 * tests use a fixture that saves both, starts from an empty table and restores them afterwards.
 */
#include "frontend/mission_selection_rules.h"

#include <gtest/gtest.h>

namespace {

class MissionListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = Scenarios;
        savedCount = DefinedScenarioCount;
        Scenarios = {};
    }
    void TearDown() override {
        Scenarios = saved;
        DefinedScenarioCount = savedCount;
    }
    // Fills a slot but leaves DefinedScenarioCount alone, so each test sets the count itself and
    // can place a mission beyond it.
    static void Mission(int slot, const char* name, u8 goal) {
        Scenarios[slot].Number = static_cast<u16>(slot);
        Scenarios[slot].Name = name;
        Scenarios[slot].Goal = goal;
    }
    decltype(Scenarios) saved;
    u8 savedCount = 0;
};

} // namespace

TEST(MissionDetails, GoalNamesAndTimeLines) {
    EXPECT_EQ(MissionGoalName(1), "Quick Profit");
    EXPECT_EQ(MissionGoalName(5), "Find & Rescue");
    EXPECT_EQ(MissionGoalName(7), "Overthrow Government");
    EXPECT_EQ(MissionGoalName(0), "");
    EXPECT_EQ(MissionGoalName(8), "");
    EXPECT_EQ(MissionDetailsTimeText(1, 40), "As soon as possible!");
    // Quick Profit ignores the day count, even 0, while other goals print it as it is.
    EXPECT_EQ(MissionDetailsTimeText(1, 0), "As soon as possible!");
    EXPECT_EQ(MissionDetailsTimeText(6, 120), "120 Days");
    EXPECT_EQ(MissionDetailsTimeText(2, 0), "0 Days");
}

// For a hunt, Amount is the number of an enemy group, here 3, whose home code is the answer. Group
// 1 has a different code so that reading the wrong entry shows.
TEST(MissionDetails, TheHuntNamesTheHomeOfItsGroup) {
    ScenarioRecord scenario;
    scenario.Goal = GoalFindAndDestroy;
    scenario.Amount = 3;
    scenario.EnemyGroupEntries[3].HomeCode = 204;
    scenario.EnemyGroupEntries[1].HomeCode = 201;
    EXPECT_EQ(ObjectiveLocation(scenario), 204);
    // These numbers lie outside groups 1 to 20 and must give 0 instead of reading past the
    // entries.
    for (u16 amount : {0, 21, 65535}) {
        scenario.Amount = amount;
        EXPECT_EQ(ObjectiveLocation(scenario), 0) << amount;
    }
    scenario.Amount = 3;
    scenario.Goal = GoalQuickProfit;
    EXPECT_EQ(ObjectiveLocation(scenario), 0);
}

// Peaceful, Normal and Violent each belong to one exact code, while Turbulent covers the range 21
// to 900. Codes between or beyond them have no word.
TEST(MissionDetails, WorldSituationWords) {
    const std::vector<std::pair<u16, const char*>> cases{{5, "Peaceful"},    {10, "Normal"},
                                                         {20, "Violent"},    {21, "Turbulent"},
                                                         {425, "Turbulent"}, {900, "Turbulent"}};
    for (auto [code, word] : cases) EXPECT_EQ(WorldSituationWord(code), word) << code;
    for (u16 code : {0, 4, 6, 15, 19, 901, 65535}) EXPECT_FALSE(WorldSituationWord(code)) << code;
}

// The bands are not symmetric around zero: -20 is already Not Friendly, but 20 is still Normal.
// Values beyond 100 either way fit in an i8 but have no word.
TEST(MissionDetails, AgencyStandingWordsAtTheirBounds) {
    const std::vector<std::pair<int, const char*>> cases{
        {-100, "Hostile"}, {-50, "Hostile"},  {-49, "Not Friendly"}, {-20, "Not Friendly"},
        {-19, "Normal"},   {0, "Normal"},     {20, "Normal"},        {21, "Friendly"},
        {50, "Friendly"},  {51, "Excellent"}, {100, "Excellent"}};
    for (auto [bias, word] : cases) EXPECT_EQ(AgencyStandingWord(static_cast<i8>(bias)), word) << bias;
    for (int bias : {-128, -101, 101, 127}) EXPECT_FALSE(AgencyStandingWord(static_cast<i8>(bias))) << bias;
}

TEST(MissionDetails, SixUnitsBreakBeforeTheSixth) {
    ScenarioRecord scenario;
    for (int k = 1; k <= 6; ++k) scenario.UnitEntries[k].TypeNumber = 10;
    // Units are 84 apart starting at 1, so the fifth is at 1 + 4 * 84 = 337. The second row starts
    // at 0, not 1, and lies 95 lower.
    const std::vector<DetailsSpot> expected{{1, 1, 135},   {2, 85, 135},  {3, 169, 135},
                                            {4, 253, 135}, {5, 337, 135}, {6, 0, 230}};
    EXPECT_EQ(StartingUnitSpots(scenario), expected);
}

TEST(MissionDetails, AnEmptySixthSlotKeepsTheRow) {
    ScenarioRecord scenario;
    for (int k : {1, 2, 3, 4, 7}) scenario.UnitEntries[k].TypeNumber = 10;
    scenario.UnitEntries[11].TypeNumber = 3;
    scenario.UnitEntries[12].TypeNumber = 3;
    scenario.UnitEntries[1].StationNumber = 4; // posted units are drawn all the same
    // Free slots leave no gap: slot 7 takes the fifth place, at 337, and slot 11 opens the second
    // row.
    const std::vector<DetailsSpot> expected{{1, 1, 135},   {2, 85, 135}, {3, 169, 135}, {4, 253, 135},
                                            {7, 337, 135}, {11, 0, 230}, {12, 84, 230}};
    EXPECT_EQ(StartingUnitSpots(scenario), expected);
    EXPECT_TRUE(StartingUnitSpots(ScenarioRecord{}).empty());
}

// The row breaks at slot 10, not after a number of pictures: with slot 3 free, slot 10 is only the
// ninth station and still moves down. Stations are 47 apart, so slot 9, the eighth, is at 1 + 7 *
// 47 = 330.
TEST(MissionDetails, TheTenthStationStartsTheSecondRow) {
    ScenarioRecord scenario;
    for (int k = 1; k <= 11; ++k) scenario.StationEntries[k].Type = 1;
    scenario.StationEntries[3].Type = 0;
    const std::vector<DetailsSpot> spots = StartingStationSpots(scenario);
    ASSERT_EQ(spots.size(), 10u);
    EXPECT_EQ(spots[0], (DetailsSpot{1, 1, 445}));
    EXPECT_EQ(spots[2], (DetailsSpot{4, 95, 445}));
    EXPECT_EQ(spots[7], (DetailsSpot{9, 330, 445}));
    EXPECT_EQ(spots[8], (DetailsSpot{10, 0, 495}));
    EXPECT_EQ(spots[9], (DetailsSpot{11, 47, 495}));
}

TEST_F(MissionListTest, RowsShowTheDefinedMissions) {
    Mission(1, "Training", 1);
    Mission(2, "The Hunt", 2);
    // Goal 9 has no name; the row must still be listed, with an empty goal.
    Mission(3, "Odd One", 9);
    Mission(4, "Beyond", 6); // past the defined count
    DefinedScenarioCount = 3;
    const std::vector<MissionGridRow> rows = MissionGridRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Row, 1);
    EXPECT_EQ(rows[0].Name, "Training");
    EXPECT_EQ(rows[0].Goal, "Quick Profit");
    EXPECT_EQ(rows[1].Goal, "Find and Destroy");
    EXPECT_EQ(rows[2].Name, "Odd One");
    EXPECT_EQ(rows[2].Goal, "");
}

// A row needs both a number from 1 to the defined count and a filled slot. Slot 2 is within the
// count but was left empty by the fixture, so it can't be selected and the grid has two rows, not
// three.
TEST_F(MissionListTest, OnlyRowsOfDefinedMissionsCanBeSelected) {
    Mission(1, "Training", 1);
    Mission(3, "Later", 6);
    DefinedScenarioCount = 3;
    EXPECT_TRUE(MissionRowSelectable(1));
    EXPECT_FALSE(MissionRowSelectable(2)); // an empty slot
    EXPECT_TRUE(MissionRowSelectable(3));
    for (int row : {0, -1, 4, 41}) EXPECT_FALSE(MissionRowSelectable(row)) << row;
    EXPECT_EQ(MissionGridRows().size(), 2u);
}
