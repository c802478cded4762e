// Whole games, every mission with several characters and seeds, played to
// their end through the rules with every check held. Each shard plays one
// game of each mission, so that the shards run side by side.
#include "soak_run.h"

#include "core/scenario_record.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr long ShardGames = BuiltInScenarioCount;

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, EveryMissionIsPlayedToItsEndWithEveryCheckHeld) {
    SoakRun run;
    const RunTally tally = run.Play(static_cast<std::uint64_t>(GetParam()) * ShardGames + 1, ShardGames);
    std::ostringstream report;
    PrintTally(report, tally);
    EXPECT_TRUE(tally.Failed.empty()) << report.str();
    EXPECT_EQ(tally.Games, ShardGames);
    // The games went through every kind of step the soak makes.
    for (const char* kind : {"battle", "declined", "fought", "journey", "new day", "bought", "sold", "hired",
                             "station bought", "country action", "save", "won", "lost"})
        EXPECT_GT(tally.Made.count(kind) ? tally.Made.at(kind) : 0, 0) << kind << "\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(EightGamesOfEachMission, SoakTest, ::testing::Range(0, 8));

} // namespace
