/*
 * Checks the five text lines, the yes/no flag and the credits flag that a message code produces. A
 * test passes a code and two parameters through Message, which stores the parameters in GameState
 * before asking for the result, because the rules read them there. Many expected texts pin down
 * where a name or a whole line is cut. The catalogue, category and country tables are shared by
 * the whole suite, while the game state and version are set again before each test.
 */
#include "campaign/coded_message_rules.h"
#include "card_test_records.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <gtest/gtest.h>

namespace {

constexpr u16 F16A = 93;      // fighter
constexpr u16 Lieutenant = 1; // a character

class CodedMessageTest : public ::testing::Test {
  protected:
    // These tables are built once for the suite, so a test that renames an entry has to build the
    // table again before it ends, or later tests would see the changed name.
    static void SetUpTestSuite() {
        BuildCategoryTables();
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
        BuildCountryTable();
    }
    void SetUp() override {
        ResetGameState();
        SetReleaseVersion();
    }
    // What the parameters mean depends on the code: unit type and price for 10 and 20, country and
    // station type for 202.
    static CodedMessage Message(u8 code, i32 param1, i32 param2) {
        GameState.MessageParam1 = param1;
        GameState.MessageParam2 = param2;
        return CodedMessageFor(code);
    }
};

} // namespace

TEST_F(CodedMessageTest, OnlyTheSellAndRepairQuestionsOfferYesAndNo) {
    // The flag is also set for codes such as 0, 99 and 255; the codes in the second list are the
    // ones that clear it.
    for (int code : {10, 20, 0, 1, 99, 203, 255})
        EXPECT_TRUE(Message(static_cast<u8>(code), F16A, 100).YesNo) << code;
    for (int code : {15, 16, 100, 105, 110, 115, 201, 202})
        EXPECT_FALSE(Message(static_cast<u8>(code), F16A, 1).YesNo) << code;
}

TEST_F(CodedMessageTest, ACodeOutsideTheListLeavesEveryLineEmpty) {
    const CodedMessage message = Message(77, F16A, 100);
    for (const std::string& line : message.Lines) EXPECT_EQ(line, "");
    EXPECT_FALSE(message.ShowsCredits);
}

TEST_F(CodedMessageTest, SellQuestionNamesTheUnitAndThePriceWithTwoBlanks) {
    const CodedMessage message = Message(10, F16A, 12500);
    EXPECT_EQ(message.Lines[0], "");
    EXPECT_EQ(message.Lines[1], "Do you want to sell");
    EXPECT_EQ(message.Lines[2], "F-16A Falcon");
    EXPECT_EQ(message.Lines[3], "for  12,500$");
    EXPECT_EQ(Message(10, F16A, 2000000000).Lines[3], "for  2,000,000,000$"); // exactly 19
    // The line is cut at 19 characters: five for the word and its two blanks, 14 for the signed
    // number, and nothing left for the dollar sign.
    EXPECT_EQ(Message(10, F16A, -2000000000).Lines[3], "for  -2,000,000,000");
}

TEST_F(CodedMessageTest, RefusedSalesExplainWhy) {
    const CodedMessage space = Message(15, F16A, 0);
    EXPECT_EQ(space.Lines,
              (std::array<std::string, 5>{"At this moment you can not sell", "F-16A Falcon because",
                                          "there isn`t enough free cargo space", "in other planes.",
                                          "Try to increase free cargo space."}));
    const CodedMessage last = Message(16, F16A, 0);
    EXPECT_EQ(last.Lines,
              (std::array<std::string, 5>{"At this moment you CAN`T sell", "F-16A Falcon because",
                                          "this is your ONLY cargo aircraft.", "Try to buy additional plane",
                                          "and then sell this one."}));
    // With " because" the line comes to 33 characters and must still appear whole.
    UnitCatalogue[F16A].Name = "Abcdefghijklmnopqrstuvwxy"; // 25 characters
    EXPECT_EQ(Message(15, F16A, 0).Lines[1], "Abcdefghijklmnopqrstuvwxy because");
    EXPECT_EQ(Message(16, F16A, 0).Lines[1], "Abcdefghijklmnopqrstuvwxy because");
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
}

TEST_F(CodedMessageTest, RepairQuestionNamesSubcategoryAndUnitWithinTheirCuts) {
    const CodedMessage message = Message(20, F16A, 1500);
    EXPECT_EQ(message.Lines[0], "Do you want to repair");
    EXPECT_EQ(message.Lines[1], SubcategoryOf(3, 5).Name.Str() + " F-16A Falcon");
    EXPECT_EQ(message.Lines[2], "");
    EXPECT_EQ(message.Lines[3], "for 1,500$");
    EXPECT_EQ(Message(20, F16A, 1000000000).Lines[3], "for 1,000,000,000$");
    // Here the cut is at 18 characters, one less than for a sale, since there is a single blank: 4
    // + 14 leaves no room for the dollar sign.
    EXPECT_EQ(Message(20, F16A, -1000000000).Lines[3], "for -1,000,000,000");

    UnitCategories[3].Subcategories[5].Name = "Abcdefghijklmnopqrstuvw"; // 23 characters
    UnitCatalogue[F16A].Name = "Abcdefghijklmnopqrstuvwxy";
    // The subcategory and the blank after it are cut together at 21 characters. The 23-letter name
    // loses its last two letters and the blank, so the unit name follows directly, itself uncut at
    // 25.
    EXPECT_EQ(Message(20, F16A, 1).Lines[1], "Abcdefghijklmnopqrstu"
                                             "Abcdefghijklmnopqrstuvwxy");
    BuildCategoryTables();
    BuildUnitCatalogue();
    DeriveUnitTypeStats();
}

TEST_F(CodedMessageTest, VersionBoxShowsTheVersionPartsWithoutSeparators) {
    const CodedMessage message = Message(100, 0, 0);
    EXPECT_EQ(message.Lines[0], "Karvossa");
    EXPECT_EQ(message.Lines[1], "Sarvenne Extension Pack");
    // The parts are joined as they stand: "1.10", ".0." and 3, with the dots around the zero
    // coming from the suffix.
    EXPECT_EQ(message.Lines[2], "Version: 1.10.0.3");
    EXPECT_FALSE(message.Lines[3].empty());
    EXPECT_FALSE(message.Lines[4].empty());
    EXPECT_TRUE(message.ShowsCredits);
}

TEST_F(CodedMessageTest, BattleEndingsAndDeath) {
    EXPECT_EQ(Message(105, 0, 0).Lines, (std::array<std::string, 5>{"", "", "Enemy retreated.", "", ""}));
    EXPECT_EQ(Message(110, 0, 0).Lines,
              (std::array<std::string, 5>{"", "", "Enemy has left the country.", "", ""}));
    EXPECT_EQ(Message(115, 0, 0).Lines,
              (std::array<std::string, 5>{"", "End of last turn.", "Fight has finished.", "", ""}));
    EXPECT_EQ(Message(201, 0, 0).Lines,
              (std::array<std::string, 5>{"You are dead.", "End of Mission.", "", "", ""}));
}

TEST_F(CodedMessageTest, DestroyedStationNamesCountryAndTypeWithinTheirCuts) {
    const std::string country = Countries[1].Name.Str();
    EXPECT_EQ(Message(202, 1, 2).Lines[0],
              ("Your " + country).substr(0, 18) + " " + StationTypes[2].Name.Str() + " is destroyed");
    Countries[1].Name = "Abcdefghijklm"; // 13 characters: "Your " + 13 is exactly 18
    EXPECT_EQ(Message(202, 1, 5).Lines[0], "Your Abcdefghijklm Base is destroyed");
    StationTypes[5].Name = "Abcdefghijk";
    // The whole line is cut at 42 characters: 18 for the country part, a blank, 11 for the type
    // and 13 for the ending make 43, so the last letter goes.
    EXPECT_EQ(Message(202, 1, 5).Lines[0], "Your Abcdefghijklm Abcdefghijk is destroye");
    BuildCountryTable();
    BuildCategoryTables();
}

TEST_F(CodedMessageTest, ParametersThatNameNothingLeaveTheNameEmpty) {
    // Zero, 5000 and -3 name no unit, and 400 and 9 name no country or station type. The fixed
    // words and blanks stay, which gives the lone blank for code 20 and three blanks in a row for
    // code 202. A character is an ordinary catalogue entry, so its name is shown.
    EXPECT_EQ(Message(10, 0, 5).Lines[2], "");
    EXPECT_EQ(Message(10, 5000, 5).Lines[2], "");
    EXPECT_EQ(Message(20, -3, 5).Lines[1], " ");
    EXPECT_EQ(Message(202, 400, 9).Lines[0], "Your   is destroyed");
    EXPECT_EQ(Message(10, Lieutenant, 5).Lines[2], UnitCatalogue[Lieutenant].Name.Str());
}
