// The briefing's text: the mission time line and the block of briefing
// lines chosen by the goal kind and the scenario's briefing variant.
#pragma once

#include "core/game_records.h"

#include <array>
#include <string>

// Eight body lines (slots 1..8 at [0]..[7]) and four footnote lines (9..12).
using BriefingLines = std::array<std::string, 12>;

// The words the blocks are filled with.
struct BriefingWords {
    std::string Amount; // the profit to make, as money
    std::string Target; // the name of the unit to hunt
    std::string Area;   // where it hides
    std::string Days;   // the deadline day
};

// "As soon as possible." for the quick profit, the deadline in days for goal
// kinds 2, 4, 5 and 6, nothing for the others.
std::string BriefingTimeText(u8 goal, u16 deadlineDay);

// The block of goal kind x 100 + variant; all lines empty for a key without one.
BriefingLines BriefingTextBlock(u8 goal, u8 briefingCode, const BriefingWords& words);

// The location the objective shows: the hunted group's home code for goal
// kind 2, else 0 (also when the goal's group number is not a group).
u8 BriefingLocation(u8 goal, u16 goalAmount);

// The words of the running mission, from the game records and the catalogue.
BriefingWords RunningBriefingWords();
