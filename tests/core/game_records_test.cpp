/*
 * Checks the limits of the fixed-size record types: text is cut to its capacity, arrays reject
 * indexes outside their declared bounds, and levels follow from experience by whole division.
 */
#include "core/bounded.h"
#include "core/game_records.h"

#include <gtest/gtest.h>

namespace {

TEST(ShortString, CutsOnStore) {
    GameStateRecord state;
    state.PlayerName = "ABCDEFGHIJKLMNOPQRS"; // 19 characters
    EXPECT_EQ(state.PlayerName.Length(), 18);
    EXPECT_EQ(state.PlayerName, "ABCDEFGHIJKLMNOPQR");
    // A shorter text after a full one shows that nothing of the old text remains.
    state.PlayerName = "Short";
    EXPECT_EQ(state.PlayerName, "Short");
    state.PlayerName = "";
    EXPECT_TRUE(state.PlayerName.Empty());
}

TEST(BoundedArray, RefusesIndexesOutsideItsBounds) {
    // Both bounds are valid indexes, so this array has 30 elements and AgencyUnits, from 0 to 250,
    // has 251.
    BoundedArray<int, 1, 30> stations;
    EXPECT_NO_THROW(stations[1] = 1);
    EXPECT_NO_THROW(stations[30] = 30);
    EXPECT_THROW(stations[0] = 0, std::out_of_range);
    EXPECT_THROW(stations[31] = 0, std::out_of_range);
    EXPECT_THROW(stations[-1], std::out_of_range);
    EXPECT_EQ(stations[30], 30);
    EXPECT_EQ(AgencyUnits.First, 0);
    EXPECT_EQ(AgencyUnits.Last, 250);
    EXPECT_THROW(AgencyUnits[251], std::out_of_range);
    EXPECT_THROW(BattleStatsLog[501], std::out_of_range);
    EXPECT_THROW(WorldNews[121], std::out_of_range);
    EXPECT_THROW(EnemyMovementLog[21], std::out_of_range);
    EXPECT_THROW(EnemyGroups[21], std::out_of_range);
}

TEST(GameRecords, LevelIsExperienceDivTwenty) {
    const struct {
        u16 experience;
        u8 level;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {119, 5}, {5119, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelForExperience(c.experience), static_cast<u8>(c.level)) << c.experience;
}

} // namespace
