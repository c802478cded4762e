/*
 * Checks the wording of the mission briefing, the slot each line lands in and the region names
 * used in it. Most tests pass the fixed Words to BriefingTextBlock, so they depend on no game
 * state. The running-game test instead fills the global records, lets RunningBriefingWords collect
 * the words from them and passes those to the same text blocks. Region codes are checked on their
 * own at the end, as the area word is made from them.
 */
#include "campaign/region_pair_name.h"
#include "core/game_records.h"
#include "core/unit_type.h"
#include "frontend/briefing_text.h"

#include <gtest/gtest.h>

namespace {

// In order: the profit amount, the target's name, its area and the number of days.
const BriefingWords Words{"500,000$", "Quiraz", "Europe", "12"};

// The slots holding text, as (slot, text) pairs.
std::vector<std::pair<int, std::string>> Filled(const BriefingLines& lines) {
    std::vector<std::pair<int, std::string>> filled;
    for (int k = 1; k <= 12; ++k)
        if (!lines[k - 1].empty()) filled.emplace_back(k, lines[k - 1]);
    return filled;
}

// Slots count from 1 while the array counts from 0. A text that is not found gives 0, which
// matches no expected slot, so a changed wording fails as clearly as a moved line.
int SlotOf(const BriefingLines& lines, const std::string& text) {
    for (int k = 1; k <= 12; ++k)
        if (lines[k - 1] == text) return k;
    return 0;
}

} // namespace

// Goal 1 has no day count in its line, so the 12 from Words must not show up there. Of the hunt
// only variant 0 is listed, because variant 1 words its time differently, as the hunt test below
// shows.
TEST(BriefingTextTest, MissionTimeLineMovesWithTheVariant) {
    struct Case {
        u8 goal, variant;
        std::string time;
        int slot;
    } cases[] = {
        {6, 0, "Mission time: 12 days.", 4},
        {6, 1, "Mission time: 12 days.", 3},
        {6, 2, "Mission time: 12 days.", 4},
        {1, 0, "Mission time: as soon as possible.", 2},
        {1, 1, "Mission time: as soon as possible.", 4},
        {1, 2, "Mission time: as soon as possible.", 4},
        {2, 0, "Mission time: 12 days.", 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotOf(BriefingTextBlock(c.goal, c.variant, Words), c.time), c.slot)
            << int(c.goal) << "/" << int(c.variant);
}

TEST(BriefingTextTest, ProfitBlocksCarryTheFootnoteAndTheAmount) {
    for (u8 goal : {1, 6})
        for (u8 variant = 0; variant <= 2; ++variant) {
            const BriefingLines lines = BriefingTextBlock(goal, variant, Words);
            EXPECT_EQ(lines[8], "(*) Profit shows how much money you`ve actually made during the mission.");
            EXPECT_EQ(lines[11], "    Initial Agency Capital (cash, stations, units on the mission start)");
        }
    EXPECT_EQ(BriefingTextBlock(1, 2, Words)[0], "Your mission is to make profit* of 500,000$");
    EXPECT_EQ(BriefingTextBlock(1, 2, Words)[1], "Try to increase small initial capital by bank attacks.");
    EXPECT_EQ(BriefingTextBlock(6, 2, Words)[5], "Try to increase small initial capital by bank attacks.");
}

// The area appears in variants 0 and 1 only through the word passed in. The third line of variant
// 2 speaks of every country instead, so there Europe is not expected.
TEST(BriefingTextTest, HuntBlocksNameTheTargetAndItsArea) {
    const BriefingLines first = BriefingTextBlock(2, 0, Words);
    EXPECT_EQ(first[1], "You`ll have is to find and eliminate Quiraz.");
    EXPECT_EQ(first[3], "Quiraz is hiding somewhere in the Europe.");
    EXPECT_EQ(first[5], "and establish stations. Then, go for Quiraz.");
    const BriefingLines second = BriefingTextBlock(2, 1, Words);
    EXPECT_EQ(second[1], "Quiraz is hiding somewhere in the Europe.");
    EXPECT_EQ(second[5], "Mission time is very short: 12 days;");
    const BriefingLines third = BriefingTextBlock(2, 2, Words);
    EXPECT_EQ(third[2], "Quiraz can be in every country in the world;");
    EXPECT_EQ(third[8], "");
    EXPECT_EQ(third[10], "(*) Agency Base can track enemy movement in all neighbor countries.");
}

TEST(BriefingTextTest, OverthrowAlwaysNamesUsaAndKeysWithoutABlockStayEmpty) {
    const std::vector<std::pair<int, std::string>> overthrow = {
        {1, "Your task is to overthrow government in USA."},
        {2, "Hire appropriate Agency units, travel to USA and"}};
    // Comparing all filled slots, not just the first two, also proves that the other ten stay
    // empty.
    EXPECT_EQ(Filled(BriefingTextBlock(7, 0, Words)), overthrow);
    // The pairs cover goals without a block (0, 3, 4, 5), variants past the last one of goals 1
    // and 2, and a second variant of goal 7. Each must give blank lines rather than another
    // block's text.
    for (auto [goal, variant] : {std::pair{3, 0}, {4, 1}, {5, 2}, {1, 3}, {2, 3}, {7, 1}, {0, 0}})
        EXPECT_TRUE(Filled(BriefingTextBlock(goal, variant, Words)).empty()) << goal << "/" << variant;
}

TEST(BriefingTextTest, TimeTextByGoalKind) {
    EXPECT_EQ(BriefingTimeText(1, 9), "As soon as possible.");
    for (u8 goal : {2, 4, 5, 6}) EXPECT_EQ(BriefingTimeText(goal, 9), "9 days.");
    for (u8 goal : {0, 3, 7, 8}) EXPECT_EQ(BriefingTimeText(goal, 9), "");
}

// For a hunt, GoalAmount is the number of the enemy group and GoalTarget the catalogue number of
// the target. The test overwrites shared globals, so it saves them first and puts them back at the
// end; the checks are EXPECT, not ASSERT, so that a failed one still reaches the restoring lines.
TEST(BriefingTextTest, RunningHuntWithAWorldWideTargetReadsWholeWorld) {
    const GameStateRecord savedState = GameState;
    const EnemyGroup savedGroup = EnemyGroups[4];
    const auto savedName = UnitCatalogue[7].Name;
    GameState.MissionGoal = 2;
    GameState.GoalAmount = 4;
    GameState.GoalTarget = 7;
    GameState.DeadlineDay = 30;
    UnitCatalogue[7].Name = decltype(savedName)("Quiraz");

    // Home code 0 stands for no particular region and must still give a readable area in both
    // sentences.
    EnemyGroups[4].HomeCode = 0;
    BriefingWords words = RunningBriefingWords();
    EXPECT_EQ(BriefingTextBlock(2, 0, words)[3], "Quiraz is hiding somewhere in the Whole World.");
    EXPECT_EQ(BriefingTextBlock(2, 1, words)[1], "Quiraz is hiding somewhere in the Whole World.");
    EXPECT_EQ(words.Days, "30");
    EnemyGroups[4].HomeCode = 25;
    EXPECT_EQ(BriefingLocation(2, 4), 25);
    EXPECT_EQ(RunningBriefingWords().Area, "N.America/Asia");

    // The profit goals keep the amount in the goal's number, which is no group.
    GameState.MissionGoal = 1;
    // The amount is kept in thousands: 500 is shown as 500,000$. Read as a group number it would
    // lie outside the groups, so the location must come out as 0, both for a profit goal and for a
    // hunt with such a number.
    GameState.GoalAmount = 500;
    words = RunningBriefingWords();
    EXPECT_EQ(words.Amount, "500,000$");
    EXPECT_EQ(BriefingLocation(1, 4), 0);
    EXPECT_EQ(BriefingLocation(2, 500), 0);

    UnitCatalogue[7].Name = savedName;
    EnemyGroups[4] = savedGroup;
    GameState = savedState;
}

// A two-digit code names two regions, one per digit: 15 is 1, Europe, and 5, Asia. Codes from 201
// name a single region, so 206 is Africa alone. Valid digits are not enough, as 11 has no name
// while 66 does.
TEST(RegionPairNameTest, NamesOfTheGroupsPlaces) {
    const std::pair<u8, std::string> cases[] = {
        {0, "Whole World"},
        {15, "Europe/Asia"},
        {46, "Middle East/Africa"},
        {66, "Africa/Africa"},
        {77, ""},
        {201, "Europe"},
        {206, "Africa"},
        {207, ""},
        {18, ""},
        {70, ""},
        {11, ""},
        {150, ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(RegionPairName(code), name) << int(code);
}
