#include "core/random_numbers.h"
#include "core/system_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> FivePercentRolls(std::uint32_t seed) {
    SeedRandom(seed);
    std::vector<int> rolls;
    for (int i = 0; i < 5; ++i) rolls.push_back(RandomInt(1, 101));
    return rolls;
}

TEST(RandomInt, KnownSequencesPerSeed) {
    EXPECT_EQ(FivePercentRolls(1), (std::vector<int>{19, 10, 11, 4, 51}));
    EXPECT_EQ(FivePercentRolls(12345), (std::vector<int>{27, 50, 82, 68, 19}));
    EXPECT_EQ(FivePercentRolls(0), (std::vector<int>{77, 71, 20, 77, 89}));
}

TEST(RandomInt, SeedZeroIsAllBitsSet) {
    EXPECT_EQ(FivePercentRolls(0), FivePercentRolls(4294967295u));
}

TEST(RandomInt, DegenerateRanges) {
    SeedRandom(77);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomInt(1, 2), 1);
        EXPECT_EQ(RandomInt(5, 5), 5);
        const int v = RandomInt(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
    }
}

TEST(RandomFloat, StaysInHalfOpenUnitInterval) {
    SeedRandom(99);
    for (int i = 0; i < 1000; ++i) {
        const double f = RandomFloat();
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
}

TEST(RuntimeRandom, LinearCongruentialFromTimeOfDay) {
    FakeClock fake;
    fake.timeOfDay = 1000;
    SetClock(&fake);
    ForgetClockReadings();
    Randomize();
    // seed 1000 -> 1000 * 134775813 + 1, taken modulo 2^32.
    const std::uint32_t next = 1000u * 134775813u + 1u;
    EXPECT_EQ(Random(1000), static_cast<int>((std::uint64_t(next) * 1000u) >> 32));
    // While the time of day stands still, Randomize goes on with the sequence.
    Randomize();
    const std::uint32_t after = next * 134775813u + 1u;
    EXPECT_EQ(Random(1000), static_cast<int>((std::uint64_t(after) * 1000u) >> 32));
    // A new time of day starts it again, and so does the old one after it.
    fake.timeOfDay = 2000;
    Randomize();
    EXPECT_EQ(Random(1000), static_cast<int>((std::uint64_t(2000u * 134775813u + 1u) * 1000u) >> 32));
    fake.timeOfDay = 1000;
    Randomize();
    const int first = Random(117);
    const int second = Random(117);
    ForgetClockReadings();
    Randomize();
    EXPECT_EQ(Random(117), first);
    EXPECT_EQ(Random(117), second);
    EXPECT_EQ(Random(0), 0);
    SetClock(nullptr);
}

// The game's generator seeded from the tick count: the first seed on a
// reading follows the decision's formula, later ones go on with its sequence.
TEST(RandomInt, ClockSeedsGoOnWhileTheTickCountStandsStill) {
    FakeClock fake;
    fake.ticks = 5000;
    SetClock(&fake);
    ForgetClockReadings();
    auto rolls = [] {
        std::vector<int> r;
        for (int i = 0; i < 5; ++i) r.push_back(RandomInt(1, 101));
        return r;
    };
    SeedRandomFromClock(7);
    const std::vector<int> first = rolls();
    SeedRandomFromClock(7);
    const std::vector<int> second = rolls();
    SeedRandom(5007);
    EXPECT_EQ(rolls(), first);
    EXPECT_NE(second, first);
    // A given seed ends the clock's sequence: the next clock seed starts anew.
    SeedRandomFromClock(7);
    EXPECT_EQ(rolls(), first);
    fake.ticks = 4999;
    SeedRandomFromClock(8);
    EXPECT_EQ(rolls(), first);
    SetClock(nullptr);
}

TEST(RuntimeRandom, CoversItsWholeRange) {
    FakeClock fake;
    SetClock(&fake);
    Randomize();
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 600; ++i) {
        const int v = Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[v];
    }
    for (int count : seen) EXPECT_GT(count, 0);
    SetClock(nullptr);
}

} // namespace
