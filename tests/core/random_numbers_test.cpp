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
    Randomize();
    // seed 1000 -> 1000 * 134775813 + 1, taken modulo 2^32.
    const std::uint32_t next = 1000u * 134775813u + 1u;
    EXPECT_EQ(Random(1000), static_cast<int>((std::uint64_t(next) * 1000u) >> 32));
    // The same time of day replays the same draws.
    Randomize();
    const int first = Random(117);
    const int second = Random(117);
    Randomize();
    EXPECT_EQ(Random(117), first);
    EXPECT_EQ(Random(117), second);
    EXPECT_EQ(Random(0), 0);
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
