/*
 * Checks which missions the score table list shows, how its positions lead back to mission slots,
 * and how the time column is worded.
 */
#include "frontend/score_table_rules.h"

#include "core/scenario_record.h"

#include <gtest/gtest.h>

namespace {

class ScoreTableList : public ::testing::Test {
  protected:
    void TearDown() override { Scenarios = saved; }
    void SetUp() override {
        // The copy must be taken before the list is emptied, as TearDown restores from it.
        saved = Scenarios;
        Scenarios.Fill(ScenarioRecord{});
        // The gaps between these slots separate list position from slot number: position 3 is slot
        // 5, and position 4 is slot 40.
        for (int slot : {1, 2, 5, 40}) {
            Scenarios[slot].Number = static_cast<u16>(slot);
            Scenarios[slot].Name = "Mission " + std::to_string(slot);
        }
    }
    BoundedArray<ScenarioRecord, 1, ScenarioCount> saved;
};

} // namespace

TEST_F(ScoreTableList, ListsTheDefinedMissionsAfterItsFirstEntry) {
    EXPECT_EQ(ScoreTableListEntries(), (std::vector<std::string>{"Select score table", "Mission 1",
                                                                 "Mission 2", "Mission 5", "Mission 40"}));
}

TEST_F(ScoreTableList, ListPositionsNameTheirMissionSlots) {
    EXPECT_EQ(ScenarioFromListPosition(1), 1);
    EXPECT_EQ(ScenarioFromListPosition(3), 5);
    EXPECT_EQ(ScenarioFromListPosition(4), 40);
    // Position 0 is the prompt and 5 lies past the four missions. Both give 0, which is no mission
    // slot.
    EXPECT_EQ(ScenarioFromListPosition(0), 0);
    EXPECT_EQ(ScenarioFromListPosition(5), 0);
}

TEST(ScoreTableRows, TimeColumnReadsDaysAndHours) {
    ScoreRecord record;
    record.Days = 0;
    record.Hour = 9;
    EXPECT_EQ(ScoreTimeText(record), "0 Days  9 Hours");
    record.Days = 12;
    record.Hour = 23;
    EXPECT_EQ(ScoreTimeText(record), "12 Days  23 Hours");
}
