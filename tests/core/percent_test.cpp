#include "core/percent.h"

#include <gtest/gtest.h>

TEST(Percent, HalvesGoToTheEvenNeighbour) {
    const struct {
        Extended x;
        std::int64_t expected;
    } cases[] = {{0.5L, 0},  {1.5L, 2},   {2.5L, 2},   {3.5L, 4},   {2.4999L, 2}, {2.5001L, 3},
                 {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2}, {-2.6L, -3}, {7.0L, 7},    {-7.0L, -7}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(Percent, TheHundredthLiesJustBelowItsExactValue) {
    // 30 at +5 % should be 1.5 and comes out just below it.
    EXPECT_EQ(PercentOf(30, 5), 1);
    // The same amounts in the other order give an exact half, which goes to even.
    EXPECT_EQ(HundredthOf(30 * 5), 2);
    EXPECT_EQ(HundredthOf(250), 2);
}

TEST(Percent, FactorsOnPrices) {
    EXPECT_EQ(ScaleBy(30000, 0.8L), 24000);
    EXPECT_EQ(ScaleBy(45000, 1.15L), 51750);
    EXPECT_EQ(ScaleBy(65000, 1.12L), 72800);
    EXPECT_EQ(PercentOf(72800, 160), 116480);
    EXPECT_EQ(PercentOf(4500000, 95), 4275000);
}
