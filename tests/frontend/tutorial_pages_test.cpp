/*
 * Holds the tutorial's page functions to fixed tables: the text of a page, the size of a line, the
 * window arrows, the pictures and the guide character, each asked for by page number. Nothing is
 * drawn; a test calls a function and compares the values that come back. The slots of a page's
 * text count from 1, and a slot without a line has an empty Text. One test also loads the game
 * data, because two pages quote a figure that comes from the card rules.
 */
#include "campaign/unit_card_rules.h"
#include "core/game_setup.h"
#include "frontend/tutorial_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Adds the comparison as 0 or 1, so a page without text gives 0 rather than an error.
int FilledSlots(const TutorialPageLines& lines) {
    int filled = 0;
    for (const TutorialLine& line : lines) filled += !line.Text.empty();
    return filled;
}

} // namespace

// A page is described here by four figures, and the loop below derives the rest of its layout from
// them. A change to a page's wording that adds or drops a line needs its count changed here as
// well.
TEST(TutorialPages, EveryPageHasItsLineCountFirstLineAndLayout) {
    struct Page {
        i32 page;
        int lines;
        std::string first;
        int firstY;
    };
    const Page pages[] = {
        {5, 12, "Generally, basic game tasks will be to:", 30},
        {10, 6, "MISSION BRIEFING WINDOW", 40},
        {11, 4, "MISSION OBJECTIVE", 40},
        {12, 6, "YOUR INITIAL UNITS", 40},
        {13, 7, "YOUR INITIAL STATIONS", 40},
        {20, 7, "This is a main World Map Screen", 40},
        {21, 10, "YOUR CURRENT SITUATION", 40}, // one line wrapped
        {25, 5, "CONTINENT MAP SCREEN", 40},
        {26, 8, "COUNTRY ATTRIBUTES", 40},
        {27, 10, "YOU & YOUR AGENCY DATA", 40},
        {30, 8, "COUNTRY MARKET", 40},
        {31, 9, "COUNTRY MARKET WINDOW", 40},
        {32, 3, "CARGO LOAD WINDOW", 38},
        {33, 7, "WORLD MARKET WINDOW", 40}, // one line wrapped
        {34, 9, "BUTTONS", 20},
        {40, 8, "You can build stations anywhere in the", 40},
        {41, 7, "STATION ATTRIBUTES", 40},
        {42, 6, "Station can contain your agency units", 40},
        {43, 9, "Transfer Units to / from the Station", 40},
        {50, 8, "COMBAT", 40},
        {51, 8, "COMBAT TYPES", 40},
        {52, 4, "COMBAT UNIT", 40},
        {53, 7, "DEPLOYMENT", 40},
        {55, 8, "COMBAT VICTORY", 40}, // one line wrapped
        {56, 9, "COMBAT MOVEMENT", 40},
        {60, 6, "END OF TUTORIAL", 40},
    };
    // The trace puts the page number on every failure below, whose own messages carry at most the
    // slot.
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        const TutorialPageLines lines = TutorialPageText(p.page);
        EXPECT_EQ(FilledSlots(lines), p.lines);
        // Slot 1 must hold the heading: the array is read from 1, never from 0, in this test.
        EXPECT_EQ(lines[1].Text, p.first);
        EXPECT_EQ(lines[1].Y, p.firstY);
        // The filled slots come first, on the line step, above the footer of the window.
        const int footer = p.page == 32 ? 160 - 16 : 236 - 16;
        // Runs over every slot, not just the filled ones, so that a gap in the middle of a page or
        // a stray line after its end shows up.
        for (int slot = 1; slot <= TutorialLineSlots; ++slot) {
            const TutorialLine& line = lines[slot];
            if (slot > p.lines) {
                EXPECT_TRUE(line.Text.empty()) << slot;
                continue;
            }
            EXPECT_EQ(line.X, p.page == 32 ? 30 : 10) << slot;
            // Y need not grow by just 16: whole rows may be left empty. The fourth line of page 11
            // stands at 152, which is 40 + 7 * 16, so four of its eight rows are blank.
            EXPECT_EQ((line.Y - p.firstY) % 16, 0) << slot;
            // Leaves 14 pixels for the line itself. The limit is 220 - 14 = 206 in the tall window
            // and 144 - 14 = 130 in the cargo window of page 32.
            EXPECT_LE(line.Y, footer - 14) << slot;
            if (slot > 1) {
                EXPECT_GT(line.Y, lines[slot - 1].Y) << slot;
            }
        }
    }
}

// Samples of each size from 9 to 12, with sentences that must stay letter for letter, odd
// apostrophes included.
TEST(TutorialPages, TellingPagesKeepTheirSizesColoursAndExactWords) {
    const TutorialPageLines five = TutorialPageText(5);
    // Red words are joined in slot order with a bar after each, so a single comparison catches a
    // missing, an extra or a misplaced one.
    std::string redWords;
    for (const TutorialLine& line : five)
        if (line.Red) {
            EXPECT_EQ(TutorialLineSize(line), 12) << line.Text;
            redWords += std::string(line.Text) + "|";
        }
    EXPECT_EQ(redWords, "TRAVEL|TRADE|HIRE|ESTABLISH STATIONS|COMBAT|");
    EXPECT_EQ(five[12].Text, "attack enemy and defense yourself and your stations.");
    // The lowest place a line may take: 30 + 11 * 16 = 206, with all twelve rows used. A
    // thirteenth line would not fit on this page.
    EXPECT_EQ(five[12].Y, 206);
    EXPECT_EQ(TutorialLineSize(five[12]), 9);

    const TutorialPageLines eleven = TutorialPageText(11);
    EXPECT_EQ(eleven[4].Text, "You have time limit: 5 days");
    EXPECT_EQ(eleven[4].Y, 152);
    EXPECT_EQ(TutorialLineSize(eleven[4]), 11);

    const TutorialPageLines cargo = TutorialPageText(32);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(TutorialLineSize(cargo[slot]), 9);

    const TutorialPageLines buttons = TutorialPageText(34);
    EXPECT_EQ(buttons[2].Text, "BUY - Buy selected item");
    EXPECT_EQ(TutorialLineSize(buttons[2]), 10);

    const TutorialPageLines movement = TutorialPageText(56);
    // Compared whole because the word-by-word test below splits at spaces and would not notice the
    // last one missing.
    EXPECT_EQ(movement[2].Text, "Only Front-line units (units on fields ") << "the trailing space stays";
    EXPECT_EQ(TutorialPageText(43)[7].Text, "- Building: can`t contain plane/helicopter units");
    EXPECT_EQ(TutorialPageText(60)[6].Text, "Good luck. You`ll need it...");

    int red = 0;
    for (const TutorialLine& line : TutorialPageText(31)) red += line.Red;
    EXPECT_EQ(red, 3);
}

// Lines too wide for the window go on at a word's start on a later line: the
// page still reads its text word for word, in its order.
TEST(TutorialPages, WrappedPagesKeepTheirWords) {
    // The expected texts have single spaces between words; where a line breaks is left open, so a
    // page may be wrapped anew without a change here.
    const std::pair<i32, std::string_view> pages[] = {
        {11, "MISSION OBJECTIVE Your objective in this mission is to earn money the more - the better. "
             "You have time limit: 5 days"},
        {21, "YOUR CURRENT SITUATION Currently, you have stations in USA, Russia and Panama and you are now "
             "in Panama (yellow target circle) WORLD SITUATION Color of each country represents its current "
             "status. Country status description is in the lower right map corner More detail view on world "
             "can be done through continent maps"},
        {33, "WORLD MARKET WINDOW - shows prices for marked item in other countries (only in countries where "
             "you have station) - Tips: - Rich countries are not interested for low rank weapons - Poor "
             "countries are not interested for high rank items"},
        {43, "Transfer Units to / from the Station You can move units from your escort to station and back "
             "(TRANSFER button) Station types have transfer limitations: - Cell: human units only - House: "
             "human units only - Building: can`t contain plane/helicopter units - Complex: can`t contain "
             "plane units - Base: no limitations"},
        {55, "COMBAT VICTORY Combat consist of max. 10 turns Your goal: (if you are attacker:) reach and "
             "destroy enemy target (right rectangle) (if you are defender:) defend yourself for 10 turns"},
        {56,
         "COMBAT MOVEMENT Only Front-line units (units on fields closest to enemy) move and attack enemy. "
         "On each turn, front line unit automatically moves 1 field in the direction of enemy. Units "
         "behind frontline stay inactive. You can rotate or move them to the frontline before any combat "
         "turn. Player can rotate his units between blue fields."},
    };
    for (const auto& [page, text] : pages) {
        std::string words;
        for (const TutorialLine& line : TutorialPageText(page)) {
            std::istringstream in{std::string(line.Text)};
            // Reading by words drops the spaces at the ends of lines, and the join puts one back
            // between words, none before the first.
            for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
        }
        EXPECT_EQ(words, text) << page;
    }
}

// The pages promise nothing the game does not do:
// pointing at a country shows no attributes, the cargo window shows no free
// space, trading takes no time, and units posted at a station stay there.
TEST(TutorialPages, NoLinePromisesWhatTheGameDoesNotDo) {
    // Each phrase is barred from its own page, not from the tutorial: "rank" may not stand on
    // pages 12 and 52, while page 33 speaks of low and high rank items. The search goes line by
    // line, so a phrase listed here has to be short enough to stand on one line.
    const std::pair<i32, std::string_view> untrue[] = {{25, "Point at a country"},
                                                       {32, "free cargo"},
                                                       {27, "and action takes time"},
                                                       {12, "Units travel with you as your escort."},
                                                       {12, "rank"},
                                                       {12, "combat strength points"},
                                                       {52, "rank"},
                                                       {52, "in every combat type"},
                                                       {10, "the story behind the mission"},
                                                       {20, "all other game screens"},
                                                       {27, "The clock below"}};
    for (const auto& [page, words] : untrue)
        for (const TutorialLine& line : TutorialPageText(page))
            EXPECT_EQ(line.Text.find(words), std::string_view::npos) << page << ": " << line.Text;
}

// The insignia on a card is its experience, and a card outside a battle shows
// at most as many strength boxes as the card rules draw for any type.
TEST(TutorialPages, TheCardPagesTellTheCardsTheGameDraws) {
    InitGameData();
    // The figure is worked out from the catalogue and not written down, so the pages must follow
    // when the card rules change: with a largest count of 6, both would have to say "up to 6".
    // Entry 0 is no type; its Number is the last number in use.
    std::size_t most = 0;
    for (u16 number = 1; number <= UnitCatalogue[0].Number; ++number)
        most = std::max(most, CardStrengthBoxes(UnitCatalogue[number]).size());
    // Stops an empty catalogue from turning the search below into one for "up to 0".
    ASSERT_GT(most, 0u);
    for (i32 page : {12, 52}) {
        std::string text;
        // The space after each line lets a phrase be found even where it wraps onto the next line.
        for (const TutorialLine& line : TutorialPageText(page)) text += std::string(line.Text) + " ";
        EXPECT_NE(text.find("experience"), std::string::npos) << page << ": " << text;
        EXPECT_NE(text.find("up to " + std::to_string(most)), std::string::npos) << page << ": " << text;
    }
    std::string combat;
    for (const TutorialLine& line : TutorialPageText(52)) combat += std::string(line.Text) + " ";
    EXPECT_NE(combat.find("in combat one box"), std::string::npos) << combat;
}

// Numbers between the chapters, past the last page and below zero give an empty page, so a caller
// can ask for any of them.
TEST(TutorialPages, PagesOutsideTheTableHaveNoText) {
    for (i32 page : {0, 1, 4, 14, 22, 35, 54, 57, 61, 255, -1})
        EXPECT_EQ(FilledSlots(TutorialPageText(page)), 0) << page;
    // A line whose fourth value is 0 gets the usual size of 11.
    EXPECT_EQ(TutorialLineSize(TutorialLine{"x", 10, 40, 0, false}), 11);
}

// Arrows sit against the edge they point at: in these cases direction 1 goes with the left edge, 2
// with the top, 3 with the right and 4 with the bottom.
TEST(TutorialPages, WindowArrowsHangOnTheWindowsCurrentEdges) {
    struct Case {
        i32 page;
        int width, height;
        std::vector<TutorialWindowArrow> arrows;
    };
    // Page 55 comes twice to show that the place follows the size passed in: 339 - 3 = 336 and 319
    // - 3 = 316. Pages 5 and 60 have no arrows and must return an empty list.
    const Case cases[] = {
        {11, 339, 236, {{2, 30, 1}}},
        {12, 339, 236, {{329, 70, 3}}},
        {13, 339, 236, {{334, 66, 3}}},
        {26, 339, 236, {{334, 70, 3}}},
        {27, 339, 236, {{334, 202, 3}, {334, 150, 3}}},
        {31, 339, 236, {{85, 2, 2}}},
        {32, 319, 160, {{2, 45, 1}}},
        {33, 339, 236, {{334, 80, 3}}},
        {34, 339, 236, {{110, 5, 2}}},
        {41, 339, 236, {{2, 30, 1}}},
        {42, 339, 236, {{2, 30, 1}}},
        {43, 339, 236, {{2, 28, 1}}},
        {53, 339, 236, {{80, 233, 4}}},
        {55, 339, 236, {{336, 80, 3}}},
        {55, 319, 160, {{316, 80, 3}}},
        {5, 339, 236, {}},
        {60, 339, 236, {}},
    };
    for (const Case& c : cases) {
        const auto arrows = TutorialPageArrows(c.page, c.width, c.height);
        // Has to stop the test, since the loop below indexes both lists by the same k.
        ASSERT_EQ(arrows.size(), c.arrows.size()) << c.page;
        for (std::size_t k = 0; k < arrows.size(); ++k) {
            EXPECT_EQ(arrows[k].X, c.arrows[k].X) << c.page;
            EXPECT_EQ(arrows[k].Y, c.arrows[k].Y) << c.page;
            EXPECT_EQ(arrows[k].Direction, c.arrows[k].Direction) << c.page;
        }
    }
}

TEST(TutorialPages, PicturesOfTheObjectiveAndTheCombatUnitPages) {
    const auto notes = TutorialPagePictures(11);
    ASSERT_EQ(notes.size(), 5u);
    // Five notes in a row, 63 pixels apart: 10 + 4 * 63 = 262 for the last.
    const int xs[] = {10, 73, 136, 199, 262};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(notes[k].File, "\\SLI\\SCR\\LOV\\GREENdolar.BMP");
        EXPECT_EQ(notes[k].X, xs[k]);
        EXPECT_EQ(notes[k].Y, 115);
    }
    const auto unit = TutorialPagePictures(52);
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(unit[0].File, "\\HELP\\unitstandard.jpg");
    EXPECT_EQ(unit[0].X, 10);
    EXPECT_EQ(unit[0].Y, 100);
    EXPECT_TRUE(TutorialPagePictures(12).empty());
}

// The pairs sit mostly at the edges of the ranges, where a wrong comparison would show: 13 still
// has guide 400 and 14 has none, 24 has 401 and 25 has 402. A guide does not depend on the page
// having text: page 1 is empty and still has one. 0 means no guide.
TEST(TutorialPages, EachChapterHasItsGuide) {
    const std::pair<i32, u16> cases[] = {{1, 400},  {5, 400},  {13, 400}, {14, 0},   {19, 0},   {20, 401},
                                         {24, 401}, {25, 402}, {29, 402}, {30, 403}, {39, 403}, {43, 404},
                                         {50, 405}, {59, 405}, {60, 406}, {69, 406}, {70, 0},   {0, 0}};
    for (const auto& [page, guide] : cases) EXPECT_EQ(TutorialGuideCharacter(page), guide) << page;
}
