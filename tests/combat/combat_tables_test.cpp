#include "combat/combat_tables.h"

#include "combat/battle_grid.h"

#include <gtest/gtest.h>

namespace {

TEST(CombatTables, DamageByDifferenceDrawAndRatio) {
    struct Case {
        i32 vA, vD, r, expected;
    };
    const Case cases[] = {
        {60, 30, 20, -2},                   // d 30: base -2, extra -1 (k 3, r <= 20), ratio 200 % gives +1
        {60, 30, 21, -1},                   // no extra
        {40, 30, 33, -1},                   // d 10: base -1, k 1 needs r <= 20; ratio 133 % no rise
        {40, 30, 20, -2}, {50, 30, 33, -2}, // d 20: k 2, r <= 33 extra, ratio 166 % +1
        {50, 30, 34, -1}, {35, 30, 99, -1}, // d 5, k 0: no extra roll
        {30, 30, 50, -1},                   // d 0: a weak hit on r <= 50
        {30, 30, 51, 0},  {30, 60, 15, -1}, // d -30: threshold 15
        {30, 60, 16, 0},  {10, 1000, 0, 0}, // d below -900: never
        {0, 0, 0, -1},                      // no defender value: the ratio rule is skipped
    };
    for (const Case& c : cases)
        EXPECT_EQ(DamageForDraw(c.vA, c.vD, c.r), c.expected) << c.vA << " " << c.vD << " " << c.r;
    // Beyond a difference of 900 there is no base damage and only the extra roll of k 9..200.
    EXPECT_EQ(DamageForDraw(1030, 100, 20), -1);
    EXPECT_EQ(DamageForDraw(1030, 100, 21), 0);
    // The largest damage: base -5 and the extra point.
    EXPECT_EQ(DamageForDraw(700, 100, 0), -6);
    // A headquarters of 10 against a strength-3 unit without experience.
    EXPECT_EQ(CombatValue(10, 10), 110);
    EXPECT_EQ(CombatValue(3, 0), 30);
}

TEST(CombatTables, ConversionChanceBands) {
    struct Case {
        i32 d, chance;
    };
    const Case cases[] = {{-901, 0}, {-900, 8}, {-50, 8}, {-49, 11}, {-30, 14}, {-29, 16}, {-10, 18},
                          {-9, 20},  {-5, 20},  {-4, 23}, {5, 23},   {6, 26},   {10, 26},  {11, 29},
                          {30, 32},  {40, 35},  {41, 39}, {50, 39},  {51, 43},  {900, 43}, {901, 0}};
    for (const Case& c : cases) EXPECT_EQ(ConversionChance(c.d), c.chance) << c.d;
}

TEST(CombatTables, ExperienceOfAnAttack) {
    EXPECT_EQ(ExperienceForAttack(0, 0), 3);
    EXPECT_EQ(ExperienceForAttack(2, 0), 0);
    EXPECT_EQ(ExperienceForAttack(2, 1), 1);
    EXPECT_EQ(ExperienceForAttack(1, 2), 2);
    EXPECT_EQ(ExperienceForAttack(2, 6), 2);
}

} // namespace
