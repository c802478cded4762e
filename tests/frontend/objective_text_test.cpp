/*
 * Compares the objective sentence for goals 0 to 8 with the expected English, with and without the
 * time clause. Names of people, houses and countries come from the game data, which the fixture
 * builds once for the whole suite.
 */
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "frontend/objective_text.h"

#include <gtest/gtest.h>

namespace {

class ObjectiveTextTest : public ::testing::Test {
  protected:
    // The fake clock must be in place before InitGameData runs, and it is detached afterwards so
    // that later tests do not use it.
    static void SetUpTestSuite() {
        SetClock(&clock);
        InitGameData();
        SetClock(nullptr);
    }
    static FakeClock clock;
};
FakeClock ObjectiveTextTest::clock;

} // namespace

TEST_F(ObjectiveTextTest, EveryGoalWithAndWithoutItsTime) {
    // Goal 1 counts its amount in thousands, so 3300 reads 3,300,000$. The other columns are
    // ignored by goals 0 and 8, which give no text even when the time is asked for.
    struct Case {
        u8 goal;
        u16 target, amount, days;
        const char* sentence;
        const char* time;
    };
    const Case cases[] = {
        {1, 0, 3300, 0, "Make profit of 3,300,000$", " as soon as possible."},
        {2, 27, 1, 3, "Eliminate Tomas Quiraz", " in 3 days"},
        {3, 2, 4, 30, "Establish 4 Houses", " in 30 days"},
        {4, 9, 0, 12, "Rob the Bank of England", " in 12 days"},
        {4, 37, 0, 5, "Rob the Central Bank of Panama", " in 5 days"},
        {5, 21, 1, 7, "Find and rescue T. Varkol", " in 7 days"},
        {6, 0, 0, 150, "Make maximum profit", " in 150 days."},
        {7, 9, 0, 45, "Overthrow government in Great Britain", " in 45 days"},
        {0, 9, 9, 9, "", ""},
        {8, 9, 9, 9, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildObjectiveText(c.goal, c.target, c.amount, false, c.days), c.sentence) << int(c.goal);
        EXPECT_EQ(BuildObjectiveText(c.goal, c.target, c.amount, true, c.days),
                  std::string(c.sentence) + c.time)
            << int(c.goal);
    }
}

TEST_F(ObjectiveTextTest, TargetsOutsideTheirTablesGiveNoName) {
    // The fixed words stay when the name is empty, so the plural s still follows and the next
    // sentence has two spaces.
    EXPECT_EQ(BuildObjectiveText(3, 0, 2, false, 0), "Establish 2 s");
    EXPECT_EQ(BuildObjectiveText(2, 60000, 1, true, 4), "Eliminate  in 4 days");
    EXPECT_EQ(BuildObjectiveText(7, 300, 0, false, 0), "Overthrow government in ");
    EXPECT_EQ(BuildObjectiveText(4, 300, 0, false, 0), "Rob the ");
}
