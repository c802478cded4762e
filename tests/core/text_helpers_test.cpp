/*
 * Pins down the exact texts for money, weights, spaces, statuses and regions, including what
 * happens at their length limits. The two number formats read separators from shared state, so a
 * test that changes these must put them back.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatMoney, ThousandsSeparatorsAndTheDollar) {
    // The text holds 14 characters: "2,147,483,647$" just fits. The smallest i32 is written as a
    // subtraction because 2147483648 is no int literal.
    const std::pair<i32, const char*> cases[] = {
        {0, "0$"},
        {999, "999$"},
        {1000, "1,000$"},
        {1234567, "1,234,567$"},
        {-500, "-500$"},
        {-1000, "-1,000$"},
        {2147483647, "2,147,483,647$"},
        // Ten digits and a minus sign fill the text; the dollar is lost.
        {-1234567890, "-1,234,567,890"},
        {-2147483647 - 1, "-2,147,483,648"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatMoney(amount), text) << amount;
}

TEST(FormatWeight, KilogramsThenTenthsOfATonne) {
    // From 500 kg on the weight is rounded to tenths of a tonne and a zero decimal is dropped:
    // 19960 becomes 20.0 and shows as "20 T". Negative amounts stay in kilograms. The largest
    // value is cut after nine characters and loses its unit.
    const std::pair<i32, const char*> cases[] = {
        {0, "0 kg"},
        {499, "499 kg"},
        {500, "0.5 T"},
        {549, "0.5 T"},
        {550, "0.6 T"},
        {1234, "1.2 T"},
        {20000, "20 T"},
        {19960, "20 T"},
        {-20, "-20 kg"},
        {999950, "1000 T"},
        {2147483647, "2147483.6"},
    };
    for (const auto& [kg, text] : cases) EXPECT_EQ(FormatWeight(kg), text) << kg;
}

TEST(NumberSeparators, TheUsersSeparatorsAreUsed) {
    SetNumberSeparators('.', ',');
    EXPECT_EQ(FormatMoney(1234567), "1.234.567$");
    EXPECT_EQ(FormatWeight(1234), "1,2 T");
    // A null character as thousands separator turns grouping off.
    SetNumberSeparators('\0', '.');
    EXPECT_EQ(FormatMoney(1234567), "1234567$");
    // Restores the separators the other tests expect.
    SetNumberSeparators(',', '.');
    EXPECT_EQ(Separators().Thousands, ',');
}

TEST(SpaceString, CountsAndLimits) {
    EXPECT_EQ(SpaceString(0), "");
    EXPECT_EQ(SpaceString(-5), "");
    EXPECT_EQ(SpaceString(3), "   ");
    EXPECT_EQ(SpaceString(51), std::string(51, ' '));
    // Longer requests are cut to 51 spaces.
    EXPECT_EQ(SpaceString(100), std::string(51, ' '));
}

TEST(StatusText, StatusesAndAttitudeClasses) {
    const char* statuses[] = {"Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War"};
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(StatusText(static_cast<i8>(s), 0), statuses[s]);
    EXPECT_EQ(StatusText(6, 0), "");
    EXPECT_EQ(StatusText(-1, 0), "");
    // Attitudes from -33 to 33 are neutral, and beyond 120 in either direction the text is empty.
    const std::pair<int, const char*> attitudes[] = {
        {-121, ""},      {-120, "State Enemy"}, {-34, "State Enemy"}, {-33, "Neutral"}, {0, "Neutral"},
        {33, "Neutral"}, {34, "Ally"},          {120, "Ally"},        {121, ""},        {-128, ""},
    };
    for (const auto& [value, text] : attitudes)
        EXPECT_EQ(StatusText(static_cast<i8>(value), 1), text) << value;
    // Kind 2 reads the value as an attitude, like kind 1.
    EXPECT_EQ(StatusText(50, 2), "Ally");
}

TEST(RegionName, SixRegionsAndNothingElse) {
    EXPECT_EQ(RegionName(1), "Europe");
    EXPECT_EQ(RegionName(2), "N.America");
    // The leading space belongs to the name.
    EXPECT_EQ(RegionName(3), " S.America");
    EXPECT_EQ(RegionName(4), "Middle East");
    EXPECT_EQ(RegionName(5), "Asia");
    EXPECT_EQ(RegionName(6), "Africa");
    EXPECT_EQ(RegionName(0), "");
    EXPECT_EQ(RegionName(7), "");
}

} // namespace
