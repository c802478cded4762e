/*
 * Answers, for a tutorial page number, which text lines, hint arrows, pictures and guide character
 * belong to it. The texts and guide ranges sit in constant tables that the functions search on
 * each call, while arrows and pictures are chosen by page in code. Nothing here is changed at run
 * time, so the functions can be called in any order and the same arguments give the same answer.
 * The page number is the only link between these sources: a page that is added or renumbered has
 * to be followed through the rows, the indent, the arrows, the pictures and the guide ranges. A
 * page unknown to one of them gets an empty result or 0 there, not an error.
 */
#include "frontend/tutorial_pages.h"

#include <array>

namespace {

// Sizes of the page lines; the headings are stored as 0 and drawn at 11.
constexpr u8 Heading = 0;
// Rows may also give a size directly: 12 for the red words of page 5 and 10 for the button lines
// of page 34.
constexpr u8 Small = 9;

// One line of text with the page it belongs to. There is no x here, because the left edge depends
// on the page alone and is added when the slots are filled.
struct PageRow {
    // Repeated in each row, so a page is simply the set of rows that carry its number. A constant
    // above 255 would not compile in this braced table.
    u8 page;
    // Passed on unchanged to the line slot. Blank lines are made by skipping steps, not by empty
    // rows: page 11 goes from 88 to 152, a gap of four steps, and its row of pictures at y 115
    // falls into it.
    u16 y;
    // Kept as written, 0 included; the 0 becomes 11 only in TutorialLineSize.
    u8 size;
    bool red;
    // Views a string literal, which lives as long as the program, so the views handed out in line
    // slots stay valid after the call.
    std::string_view text;
};

// Short names for the red flag of a row: R sets it, Y leaves it clear.
constexpr bool R = true, Y = false;

// Every page's lines in slot order; lines lie on a 16-pixel step from the first.
// A line too wide for the window goes on at a word's start on the next line of
// its paragraph, or on a step of its own, so that no word is cut at the edge.
constexpr PageRow Rows[] = {
    // The briefing: what the game is about and what the briefing shows.
    {5, 30, Heading, Y, "Generally, basic game tasks will be to:"},
    {5, 46, 12, R, "TRAVEL"},
    {5, 62, Small, Y, "around the world in your cargo plane(s)."},
    {5, 78, 12, R, "TRADE"},
    {5, 94, Small, Y, "buy/sell weapons, mercenaries, technologies"},
    {5, 110, Small, Y, "on country markets."},
    {5, 126, 12, R, "HIRE"},
    {5, 142, Small, Y, "buy units and hire mercenaries for attack/defense."},
    {5, 158, 12, R, "ESTABLISH STATIONS"},
    {5, 174, Small, Y, "establish agency stations worldwide."},
    {5, 190, 12, R, "COMBAT"},
    {5, 206, Small, Y, "attack enemy and defense yourself and your stations."},

    {10, 40, Heading, Y, "MISSION BRIEFING WINDOW"},
    {10, 56, Small, Y, "shows everything you need to know"},
    {10, 72, Small, Y, "about the mission you have chosen:"},
    {10, 104, Small, Y, "- mission objective and time limit"},
    {10, 120, Small, Y, "- your initial units and stations"},
    {10, 136, Small, Y, "- instructions and tips for the mission"},

    {11, 40, Heading, Y, "MISSION OBJECTIVE"},
    {11, 72, Heading, Y, "Your objective in this mission is to"},
    {11, 88, Heading, Y, "earn money the more - the better."},
    {11, 152, Heading, Y, "You have time limit: 5 days"},

    {12, 40, Heading, Y, "YOUR INITIAL UNITS"},
    {12, 72, Small, Y, "On the right side are the units"},
    {12, 88, Small, Y, "your agency starts the mission with."},
    {12, 120, Small, Y, "Each card shows the unit picture, its kind,"},
    {12, 136, Small, Y, "experience and up to 3 strength figures."},
    {12, 168, Small, Y, "Units travel with you unless posted at a station."},

    {13, 40, Heading, Y, "YOUR INITIAL STATIONS"},
    {13, 72, Small, Y, "Below your units are the stations"},
    {13, 88, Small, Y, "your agency owns at the start,"},
    {13, 104, Small, Y, "each with its type and country flag."},
    {13, 136, Heading, Y, "When you are ready,"},
    {13, 152, Small, Y, "read the mission briefing and"},
    {13, 168, Small, Y, "click anywhere to start the mission."},

    // The hub's world view.
    {20, 40, Heading, Y, "This is a main World Map Screen"},
    {20, 72, Small, Y, "From here you travel between countries,"},
    {20, 88, Small, Y, "visit markets and stations and follow"},
    {20, 104, Small, Y, "the world situation."},
    {20, 136, Small, Y, "Buttons on the right side of the screen"},
    {20, 152, Small, Y, "open the other game screens."},
    {20, 184, Small, Y, "The Quit Tutorial button ends the tutorial."},

    {21, 40, Heading, Y, "YOUR CURRENT SITUATION"},
    {21, 56, Small, Y, "Currently, you have stations in USA, Russia and Panama"},
    {21, 72, Small, Y, "and"},
    {21, 88, Small, Y, "you are now in Panama (yellow target circle)"},
    {21, 120, Heading, Y, "WORLD SITUATION"},
    {21, 136, Small, Y, "Color of each country represents its current status."},
    {21, 152, Small, Y, "Country status description is"},
    {21, 168, Small, Y, "in the lower right map corner"},
    {21, 184, Small, Y, "More detail view on world can be"},
    {21, 200, Small, Y, "done through continent maps"},

    // The continent map.
    {25, 40, Heading, Y, "CONTINENT MAP SCREEN"},
    {25, 72, Small, Y, "shows the countries of one continent"},
    {25, 88, Small, Y, "in more detail."},
    {25, 120, Small, Y, "The map shows each country`s attributes;"},
    {25, 136, Small, Y, "click a country to travel there."},

    {26, 40, Heading, Y, "COUNTRY ATTRIBUTES"},
    {26, 72, Heading, Y, "- Country Level - from 1 (poor) to 5 (wealthy)"},
    {26, 104, Heading, Y, "- Country Political Status - from piece to war"},
    {26, 120, Small, Y, "   Political status has great impact on:"},
    {26, 136, Small, Y, "   - prices and demand"},
    {26, 152, Small, Y, "   - your security and station security in country"},
    {26, 184, Heading, Y, "- Your status in country"},
    {26, 200, Small, Y, "  - can be: Ally, Neutral or State Enemy"},

    {27, 40, Heading, Y, "YOU & YOUR AGENCY DATA"},
    {27, 56, Small, Y, "The panel in the lower right corner shows:"},
    {27, 72, Small, Y, "- your name and your agency name"},
    {27, 88, Small, Y, "- your cash"},
    {27, 104, Small, Y, "- free and maximum cargo of your plane(s)"},
    {27, 120, Small, Y, "- the speed of your plane(s)"},
    {27, 152, Heading, Y, "GAME TIME"},
    {27, 168, Small, Y, "The clock in the panel shows the day and time."},
    {27, 184, Small, Y, "Every journey and every battle takes time,"},
    {27, 200, Small, Y, "so keep an eye on your time limit."},

    // The market.
    {30, 40, Heading, Y, "COUNTRY MARKET"},
    {30, 72, Small, Y, "Every country has its own market."},
    {30, 88, Small, Y, "Here you buy and sell weapons, vehicles,"},
    {30, 104, Small, Y, "mercenaries and technologies."},
    {30, 136, Small, Y, "Buy where prices are low and sell"},
    {30, 152, Small, Y, "where they are high: the difference"},
    {30, 168, Small, Y, "is your profit."},
    {30, 200, Heading, Y, "Now, look at the market windows."},

    {31, 40, Heading, Y, "COUNTRY MARKET WINDOW"},
    {31, 56, Small, Y, "shows available items for trade. Item attributes:"},
    {31, 72, Heading, R, "Rank (0-3 stars)"},
    {31, 88, Small, Y, "represents quality or weapon/technology"},
    {31, 120, Heading, R, "Price; depends of:"},
    {31, 136, Small, Y, " -country political situation"},
    {31, 152, Small, Y, " -country Level"},
    {31, 168, Small, Y, " -item origin ( domestic production => lower price)"},
    {31, 200, Heading, R, "Weight - (in Tons or Kilograms)"},

    {32, 38, Small, Y, "CARGO LOAD WINDOW"},
    {32, 54, Small, Y, "shows the goods in your cargo hold:"},
    {32, 70, Small, Y, "what you paid and what this country offers."},

    {33, 40, Heading, Y, "WORLD MARKET WINDOW"},
    {33, 72, Small, Y, "- shows prices for marked item in other countries"},
    {33, 88, Small, Y, "  (only in countries where you have station)"},
    {33, 120, Small, Y, "- Tips:"},
    {33, 136, Small, Y, "  - Rich countries are not interested for"},
    {33, 152, Small, Y, "    low rank weapons"},
    {33, 168, Small, Y, "  - Poor countries are not interested for high rank items"},

    {34, 20, Heading, Y, "BUTTONS"},
    {34, 52, 10, Y, "BUY - Buy selected item"},
    {34, 68, 10, Y, "BUY 5 - Buy selected item (quantity=5)"},
    {34, 100, 10, Y, "SELL - Sell selected item from your cargo"},
    {34, 132, 10, Y, "BUY FOR AGENCY FORCES"},
    {34, 148, Small, Y, " Besides buying item for later sale, you can also buy"},
    {34, 164, Small, Y, " weapon for your own usage: as a agency unit."},
    {34, 180, Small, Y, " Agency units also occupy free cargo space,"},
    {34, 196, Small, Y, " except air units."},

    // The station screen.
    {40, 40, Heading, Y, "You can build stations anywhere in the"},
    {40, 56, Heading, Y, "world. Stations bring you:"},
    {40, 88, Small, Y, "- daily profit"},
    {40, 104, Small, Y, "- current market prices in their country"},
    {40, 120, Small, Y, "- news of enemy movements"},
    {40, 136, Small, Y, "- a place to keep your units"},
    {40, 168, Small, Y, "This screen shows your station"},
    {40, 184, Small, Y, "in the country you are in."},

    {41, 40, Heading, Y, "STATION ATTRIBUTES"},
    {41, 56, Small, Y, "depends of station type:"},
    {41, 88, Small, Y, " -Profit- varies from station type and country)"},
    {41, 104, Small, Y, " -Capacity- number of units allowed in station"},
    {41, 120, Small, Y, " -Strength- defense points when station is under attack"},
    {41, 152, Heading, Y, "STATION UPGRADE"},
    {41, 168, Small, Y, "You can upgrade station to a bigger station type"},

    {42, 40, Heading, Y, "Station can contain your agency units"},
    {42, 72, Heading, Y, "Units in station:"},
    {42, 104, Heading, Y, "- protect station from various forms of attack"},
    {42, 120, Heading, Y, "  (police, legal, army, criminal attacks)"},
    {42, 152, Heading, Y, "- attack enemy groups when they"},
    {42, 168, Heading, Y, "  enter the country"},

    {43, 40, Heading, Y, "Transfer Units to / from the Station"},
    {43, 56, Heading, Y, "You can move units from your escort to"},
    {43, 72, Heading, Y, "station and back (TRANSFER button)"},
    {43, 104, Small, Y, "Station types have transfer limitations:"},
    {43, 120, Small, Y, "- Cell: human units only"},
    {43, 136, Small, Y, "- House: human units only"},
    {43, 152, Small, Y, "- Building: can`t contain plane/helicopter units"},
    {43, 168, Small, Y, "- Complex: can`t contain plane units"},
    {43, 184, Small, Y, "- Base: no limitations"},

    // The battle.
    {50, 40, Heading, Y, "COMBAT"},
    {50, 72, Small, Y, "Combat starts when you attack someone"},
    {50, 88, Small, Y, "or someone attacks you or your stations."},
    {50, 120, Small, Y, "Your units fight on the left half"},
    {50, 136, Small, Y, "of the combat field,"},
    {50, 152, Small, Y, "enemy units on the right half."},
    {50, 184, Small, Y, "Each combat is fought in turns."},
    {50, 200, Small, Y, "Let`s look at the combat screen."},

    {51, 40, Heading, Y, "COMBAT TYPES"},
    {51, 72, Heading, Y, "There are 4 combat types:"},
    {51, 88, Heading, Y, "- Legal Combat (white mark)"},
    {51, 104, Heading, Y, "- Urban Combat (gray)"},
    {51, 120, Heading, Y, "- Army Combat (green)"},
    {51, 136, Heading, Y, "- Air Combat (blue)"},
    {51, 168, Heading, Y, "Right now, you are robbing the bank,"},
    {51, 184, Heading, Y, "so you are engage in urban combat type."},

    {52, 40, Heading, Y, "COMBAT UNIT"},
    {52, 56, Small, Y, "Each unit card shows its picture, kind,"},
    {52, 72, Small, Y, "experience and strength: up to 3 boxes,"},
    {52, 88, Small, Y, "in combat one box for this combat type."},

    {53, 40, Heading, Y, "DEPLOYMENT"},
    {53, 72, Small, Y, "Before the first turn, drag your units"},
    {53, 88, Small, Y, "from the strip below onto the fields"},
    {53, 104, Small, Y, "of your (left) half of the combat field."},
    {53, 136, Small, Y, "Put the units strongest in this combat"},
    {53, 152, Small, Y, "type closest to the enemy."},
    {53, 184, Heading, Y, "Then click Finish Deploy."},

    {55, 40, Heading, Y, "COMBAT VICTORY"},
    {55, 72, Heading, Y, "Combat consist of max. 10 turns"},
    {55, 104, Heading, Y, "Your goal:"},
    {55, 120, Heading, Y, "(if you are attacker:)"},
    {55, 136, Heading, Y, "reach and destroy enemy target"},
    {55, 152, Heading, Y, "(right rectangle)"},
    {55, 184, Heading, Y, "(if you are defender:)"},
    {55, 200, Heading, Y, "defend yourself for 10 turns"},

    {56, 40, Heading, Y, "COMBAT MOVEMENT"},
    {56, 56, Heading, Y, "Only Front-line units (units on fields "},
    {56, 72, Heading, Y, "closest to enemy) move and attack enemy."},
    {56, 104, Heading, Y, "On each turn, front line unit automatically"},
    {56, 120, Heading, Y, "moves 1 field in the direction of enemy."},
    {56, 136, Heading, Y, "Units behind frontline stay inactive."},
    {56, 168, Heading, Y, "You can rotate or move them to the frontline"},
    {56, 184, Heading, Y, "before any combat turn. Player can rotate"},
    {56, 200, Heading, Y, "his units between blue fields."},

    {60, 40, Heading, Y, "END OF TUTORIAL"},
    {60, 72, Heading, Y, "Now you should be familiar with the"},
    {60, 88, Heading, Y, "basic game functions."},
    {60, 120, Heading, Y, "For detail help see the main help file"},
    {60, 136, Heading, Y, "(from the start menu)."},
    {60, 168, Heading, Y, "Good luck. You`ll need it..."},
};

// The cargo window's page is narrower and indented.
u16 LineLeft(i32 page) {
    // The 30 pixels on page 32 also leave room for that page's hint arrow, which stands at x 2
    // beside the text.
    return page == 32 ? 30 : 10;
}

// A run of pages that share one guide character; both ends belong to the run.
struct GuideRange {
    i32 first, last;
    u16 character;
};
// The ranges do not overlap, so their order does not affect the result. Pages 14 to 19 lie in no
// range and have no guide. The array length has to grow with the list: an eighth entry without it
// does not compile.
constexpr std::array<GuideRange, 7> Guides = {
    {{1, 13, 400}, {20, 24, 401}, {25, 29, 402}, {30, 39, 403}, {40, 49, 404}, {50, 59, 405}, {60, 69, 406}}};

} // namespace

// Collects the rows of a page by one pass over the whole table. Page 32, for example, has three
// rows: they fill slots 1 to 3 with x 30 and y 38, 54 and 70, and slots 4 to 12 stay empty. Page 5
// uses all twelve slots, so another row there needs a larger TutorialLineSlots first.
TutorialPageLines TutorialPageText(i32 page) {
    TutorialPageLines lines{};
    // Holds the last slot filled. Slots count from 1, so it starts at 0 and is raised before each
    // use.
    int slot = 0;
    for (const PageRow& row : Rows) {
        // Skips instead of stopping, so the rows of a page need not be adjacent; only their order
        // among themselves decides the slots. The comparison is made in the wider type, so page
        // 261 does not wrap round to match page 5.
        if (row.page != page) continue;
        // The values follow the field order of TutorialLine: text, x, y, size, red. Reordering
        // that struct would mix up x and y without a compile error.
        lines[++slot] = {row.text, LineLeft(page), row.y, row.size, row.red};
    }
    return lines;
}

// An empty slot also has size 0 and so yields 11 here; whether a slot holds a line must be told
// from its text, not from this size.
u8 TutorialLineSize(const TutorialLine& line) {
    return line.Size == 0 ? 11 : line.Size;
}

// Gives positions inside the tutorial window, computed from the size passed in and not stored, so
// a window that changes size needs a new call. With a width of 300, page 12 gets its right arrow
// at x 290 and page 13 at x 295. The inner braces of each return make one arrow, the outer ones
// the list.
std::vector<TutorialWindowArrow> TutorialPageArrows(i32 page, int width, int height) {
    switch (page) {
    case 11:
    case 41:
    // Three pages share one arrow at the left edge, which needs neither width nor height.
    case 42: return {{2, 30, 1}};
    case 12: return {{width - 10, 70, 3}};
    case 13: return {{width - 5, 66, 3}};
    case 26: return {{width - 5, 70, 3}};
    // The one page with two arrows, both at the right edge at different heights.
    case 27: return {{width - 5, 202, 3}, {width - 5, 150, 3}};
    case 31: return {{85, 2, 2}};
    case 32: return {{2, 45, 1}};
    case 33: return {{width - 5, 80, 3}};
    case 34: return {{110, 5, 2}};
    case 43: return {{2, 28, 1}};
    // Hangs on the bottom edge, the one arrow that depends on the height: at a height of 250 its y
    // is 247.
    case 53: return {{80, height - 3, 4}};
    case 55: return {{width - 3, 80, 3}};
    default: return {};
    }
}

// File names begin with a backslash and are meant to follow the game folder's path; they view
// literals, so the list may outlive the call.
std::vector<TutorialPicture> TutorialPagePictures(i32 page) {
    if (page == 11) {
        std::vector<TutorialPicture> notes;
        // Five copies of one picture in a row, 63 pixels from one left edge to the next.
        for (int x : {10, 73, 136, 199, 262}) notes.push_back({"\\SLI\\SCR\\LOV\\GREENdolar.BMP", x, 115});
        return notes;
    }
    // Placed below the page's last text line, which has y 88.
    if (page == 52) return {{"\\HELP\\unitstandard.jpg", 10, 100}};
    return {};
}

// Takes the first range that holds the page. Page 27 misses 1 to 13 and 20 to 24, then falls into
// 25 to 29 and gives 402.
u16 TutorialGuideCharacter(i32 page) {
    for (const GuideRange& range : Guides)
        if (page >= range.first && page <= range.last) return range.character;
    // Reached for pages between or beyond the ranges, such as 0, 15 or 70; callers have to treat 0
    // as no guide, not as a catalogue number.
    return 0;
}
