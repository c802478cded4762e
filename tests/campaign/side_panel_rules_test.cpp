/*
 * Checks the small rules behind the side panel: how long the cargo bar is, where the day number
 * stands, what a country's badge says and in which colours, which unit slots a strip shows, and
 * which screens credit their picture. The plain tests call functions that depend on their
 * arguments alone. Those on the fixture read the global country table, settings and agency units,
 * which they change before calling the rule.
 */
#include "campaign/side_panel_rules.h"
#include "core/countries.h"
#include "core/game_reset.h"

#include <gtest/gtest.h>

namespace {
constexpr u8 Jordan = 60, UnitedStates = 29, Russia = 26;

class SidePanelRulesTest : public ::testing::Test {
  protected:
    // The country table is built once for the whole suite and SetUp does not rebuild it, so a test
    // that changes a country has to undo the change itself.
    static void SetUpTestSuite() { BuildCountryTable(); }
    void SetUp() override {
        ResetAgencyUnits();
        InitStatusColours();
    }
    // Slots from..to hold a unit posted in location.
    static void Post(int from, int to, u8 location) {
        for (int slot = from; slot <= to; ++slot) {
            AgencyUnits[slot].TypeNumber = 93;
            AgencyUnits[slot].StationCountry = location;
        }
    }
};
} // namespace

TEST(SidePanelRules, CargoBarFillsTheFreeShareOfItsLength) {
    struct Case {
        i32 free, max;
        int fill;
    };
    // The bar is 120 long and exact halves go to the even neighbour: 1 of 240 is 0.5 and gives 0,
    // 3 is 1.5 and gives 2, 5 is 2.5 and gives 2. A maximum of 0 gives an empty bar instead of a
    // division by zero, and shares below none or above the whole are clamped.
    for (const Case c :
         {Case{5000, 5000, 120}, Case{0, 5000, 0}, Case{2500, 5000, 60}, Case{1, 240, 0}, Case{3, 240, 2},
          Case{5, 240, 2}, Case{100, 0, 0}, Case{-100, 5000, 0}, Case{0, 0, 0}, Case{6000, 5000, 120}})
        EXPECT_EQ(CargoBarFill(c.free, c.max), c.fill) << c.free << " of " << c.max;
}

TEST(SidePanelRules, ClockDayMovesLeftAsItGrowsDigits) {
    // Each digit short of three shifts the number by 4. Longer numbers, up to the largest u16,
    // stay at 0 and never get a negative shift.
    for (const auto& [day, shift] : {std::pair<u16, int>{1, 8},
                                     {7, 8},
                                     {9, 8},
                                     {10, 4},
                                     {70, 4},
                                     {99, 4},
                                     {100, 0},
                                     {700, 0},
                                     {65535, 0}})
        EXPECT_EQ(ClockDayShift(day), shift) << day;
}

TEST(SidePanelRules, AttitudeClassesSplitAtThirtyFour) {
    // The classes are 1, 3 and 5, with both limits belonging to the outer ones: -34 is already 1
    // and 34 already 5.
    for (const auto& [attitude, c] :
         {std::pair<i8, u8>{-120, 1}, {-34, 1}, {-33, 3}, {0, 3}, {33, 3}, {34, 5}, {120, 5}})
        EXPECT_EQ(AttitudeClass(attitude), c) << int(attitude);
}

TEST_F(SidePanelRulesTest, StatusBadgeNamesThePartnerOfSanctionsColdWarAndWar) {
    Countries[Jordan].StatusPartner = UnitedStates;
    // The last argument selects how the second is read: 0 for a status, 1 for an attitude.
    EXPECT_EQ(RelationBadgeText(Jordan, 2, 0), "Sanctions by United States");
    EXPECT_EQ(RelationBadgeText(Jordan, 3, 0), "Cold war vs United States");
    EXPECT_EQ(RelationBadgeText(Jordan, 5, 0), "War vs United States");
    EXPECT_EQ(RelationBadgeText(Jordan, 1, 0), "Disorder");
    EXPECT_EQ(RelationBadgeText(Jordan, 4, 0), "Civil war");
    EXPECT_EQ(RelationBadgeText(Jordan, 0, 0), "Normal");
    Countries[Jordan].StatusPartner = Russia;
    EXPECT_EQ(RelationBadgeText(Jordan, 5, 0), "War vs Russia");
    // An attitude badge never names a partner.
    EXPECT_EQ(RelationBadgeText(Jordan, -34, 1), "State Enemy");
    EXPECT_EQ(RelationBadgeText(Jordan, -33, 1), "Neutral");
    EXPECT_EQ(RelationBadgeText(Jordan, 34, 1), "Ally");
    // Puts back the shared country table for the tests that follow.
    Countries[Jordan].StatusPartner = 0;
}

TEST_F(SidePanelRulesTest, BadgeColoursComeFromTheStatusOrTheAttitudeClass) {
    // Only the three attitude classes get colours, each with its class number in the blue part, so
    // a wrong index shows up in the comparison.
    for (int c : {1, 3, 5}) {
        Settings.AttitudeBackColour[c] = RGB(10, 20, static_cast<u8>(c));
        Settings.AttitudeTextColour[c] = RGB(30, 40, static_cast<u8>(c));
    }
    for (const auto& [attitude, c] : {std::pair<i8, u8>{-34, 1}, {-33, 3}, {33, 3}, {34, 5}}) {
        const BadgeColours colours = BadgeColoursFor(attitude, 1);
        EXPECT_EQ(colours.Back, RGB(10, 20, c)) << int(attitude);
        EXPECT_EQ(colours.Text, RGB(30, 40, c)) << int(attitude);
    }
    for (int status = 0; status <= 5; ++status) {
        const BadgeColours colours = BadgeColoursFor(static_cast<i8>(status), 0);
        EXPECT_EQ(colours.Back, Settings.StatusBackColour[status]);
        EXPECT_EQ(colours.Text, Settings.StatusTextColour[status]);
    }
    // A status beyond 5 falls back to the colours of status 0 instead of reading past the known
    // ones.
    EXPECT_EQ(BadgeColoursFor(9, 0).Back, Settings.StatusBackColour[0]);
}

TEST_F(SidePanelRulesTest, EscortStripShowsTheFirstTwentyEscortUnitsInSlotOrder) {
    Post(3, 27, 0);  // 25 escort units
    Post(28, 30, 7); // posted elsewhere
    // Slot 0 is occupied as well, yet the strip has to begin at slot 3. Of slots 3 to 27 the first
    // twenty end at 22.
    AgencyUnits[0].TypeNumber = 1;
    const std::vector<u8> slots = StripUnitSlots(0);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots.front(), 3);
    EXPECT_EQ(slots.back(), 22);
}

TEST_F(SidePanelRulesTest, StationStripShowsFifteenOfItsUnitsAndSkipsEmptySlots) {
    Post(100, 116, 7);               // 17 slots at the station...
    AgencyUnits[101].TypeNumber = 0; // ...one of them empty
    Post(5, 9, 0);
    const std::vector<u8> slots = StripUnitSlots(7);
    ASSERT_EQ(slots.size(), 15u);
    EXPECT_EQ(slots[0], 100);
    EXPECT_EQ(slots[1], 102);
    // Without the empty slot 101, sixteen units remain: 100 and 102 to 116. The limit of fifteen
    // cuts off the last, so the strip ends at 115.
    EXPECT_EQ(slots.back(), 115);
    EXPECT_TRUE(StripUnitSlots(8).empty());
}

TEST(SidePanelRules, OnlyThreeScreensCreditTheirPicture) {
    for (u8 caption : {1, 3, 4}) {
        const std::string credit = ImageCreditText(caption);
        EXPECT_FALSE(credit.empty()) << int(caption);
        // The credit has to be a single line of text.
        EXPECT_EQ(credit.find('\n'), std::string::npos);
    }
    EXPECT_NE(ImageCreditText(1), ImageCreditText(3));
    EXPECT_NE(ImageCreditText(3), ImageCreditText(4));
    for (u8 caption : {0, 2, 5, 6, 255}) EXPECT_EQ(ImageCreditText(caption), "") << int(caption);
}
