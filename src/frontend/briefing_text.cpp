/*
 * Composes the mission briefing as twelve lines of text. RunningBriefingWords gathers the changing
 * words from GameState, EnemyGroups and UnitCatalogue; BriefingTextBlock then picks a block by
 * goal and variant and has QuickProfit, Hunt or MaximumProfit write it. The blocks fill only the
 * slots they need, and the rest stay empty strings, which gives the blank lines between
 * paragraphs. Apart from RunningBriefingWords and BriefingLocation, the functions work on their
 * arguments alone.
 */
#include "frontend/briefing_text.h"

#include "campaign/region_pair_name.h"
#include "core/text_helpers.h"
#include "core/unit_type.h"

namespace {

// Slot k of the lines.
std::string& Slot(BriefingLines& lines, int k) {
    // Slots count from 1 and the array from 0; k must be 1..12, as nothing checks it here.
    return lines[k - 1];
}

void ProfitFootnote(BriefingLines& lines) {
    Slot(lines, 9) = "(*) Profit shows how much money you`ve actually made during the mission.";
    Slot(lines, 10) = "    Profit is a sum of all current agency assets (cash, cargo value,";
    Slot(lines, 11) = "    stations value, units value) MINUS";
    Slot(lines, 12) = "    Initial Agency Capital (cash, stations, units on the mission start)";
}

// Variants 1 and 2 put a piece of advice in slot 2, which moves the time line down to slot 4 with
// a blank line between.
void QuickProfit(BriefingLines& lines, u8 variant, const BriefingWords& words) {
    Slot(lines, 1) = "Your mission is to make profit* of " + words.Amount;
    const int timeSlot = variant == 0 ? 2 : 4;
    if (variant == 1) Slot(lines, 2) = "Stay away from the trouble and focus on trade.";
    if (variant == 2) Slot(lines, 2) = "Try to increase small initial capital by bank attacks.";
    Slot(lines, timeSlot) = "Mission time: as soon as possible.";
    ProfitFootnote(lines);
}

// Variants 0 and 1 name the area and the days. Variant 2 uses neither: its target may be in any
// country, and it explains the Agency Base in footnote slots 11 and 12 instead.
void Hunt(BriefingLines& lines, u8 variant, const BriefingWords& words) {
    const std::string& target = words.Target;
    const std::string hiding = target + " is hiding somewhere in the " + words.Area + ".";
    if (variant == 0) {
        Slot(lines, 1) = "This is a `Find and Destroy` mission.";
        Slot(lines, 2) = "You`ll have is to find and eliminate " + target + ".";
        Slot(lines, 4) = hiding;
        Slot(lines, 5) = "First, try to make money, then buy more agency units";
        Slot(lines, 6) = "and establish stations. Then, go for " + target + ".";
        Slot(lines, 8) = "Mission time: " + words.Days + " days.";
        return;
    }
    Slot(lines, 1) = "Your mission is to find and eliminate " + target + ".";
    if (variant == 1) {
        Slot(lines, 2) = hiding;
        Slot(lines, 4) = "Travel extensively in order to intercept the target.";
        Slot(lines, 6) = "Mission time is very short: " + words.Days + " days;";
        Slot(lines, 7) = "use your time wisely.";
        return;
    }
    Slot(lines, 3) = target + " can be in every country in the world;";
    Slot(lines, 4) = "finding him will be extremely difficult.";
    Slot(lines, 6) = "Earn money, buy units and establish Agency Bases* around the world.";
    Slot(lines, 7) = "Also, travel extensively in order to intercept the target.";
    Slot(lines, 11) = "(*) Agency Base can track enemy movement in all neighbor countries.";
    Slot(lines, 12) = "   Thus it is so important to strategically establish Bases around the world.";
}

// In variant 1 the time line sits in slot 3, one higher than in the others, because its advice
// takes slots 5 to 7. Slots 9 to 12 belong to the footnote, so body text has to end at slot 8.
void MaximumProfit(BriefingLines& lines, u8 variant, const BriefingWords& words) {
    const std::string time = "Mission time: " + words.Days + " days.";
    if (variant == 0) {
        Slot(lines, 1) = "Your mission is to make maximum profit(*) -";
        Slot(lines, 2) = "- earn as much money as you can.";
    } else {
        Slot(lines, 1) = "Your mission is to make maximum profit(*): ";
        Slot(lines, 2) = "earn as much money as you can.";
    }
    if (variant == 1) {
        Slot(lines, 3) = time;
        Slot(lines, 5) = "Time is short in this mission.";
        Slot(lines, 6) = "In order to save time, use fast cargo planes";
        Slot(lines, 7) = "and try to trade between neighbor countries.";
    } else {
        Slot(lines, 4) = time;
    }
    if (variant == 2) Slot(lines, 6) = "Try to increase small initial capital by bank attacks.";
    ProfitFootnote(lines);
}

} // namespace

std::string BriefingTimeText(u8 goal, u16 deadlineDay) {
    if (goal == 1) return "As soon as possible.";
    if (goal == 2 || goal == 4 || goal == 5 || goal == 6) return std::to_string(deadlineDay) + " days.";
    return "";
}

BriefingLines BriefingTextBlock(u8 goal, u8 briefingCode, const BriefingWords& words) {
    BriefingLines lines;
    // Goal 6 with variant 1 gives 601. The variant must stay below 100, or the key runs into the
    // next goal's hundred.
    const int key = goal * 100 + briefingCode;
    const u8 variant = static_cast<u8>(key % 100);
    switch (key) {
    case 100:
    case 101:
    case 102: QuickProfit(lines, variant, words); break;
    case 200:
    case 201:
    case 202: Hunt(lines, variant, words); break;
    case 600:
    case 601:
    case 602: MaximumProfit(lines, variant, words); break;
    // Goal 7 has a block for variant 0 only; other keys without a case return twelve empty lines.
    case 700:
        Slot(lines, 1) = "Your task is to overthrow government in USA.";
        Slot(lines, 2) = "Hire appropriate Agency units, travel to USA and";
        break;
    default: break;
    }
    return lines;
}

// For goal kind 2 the goal amount is not money but the number of an enemy group, hence its use as
// an index.
u8 BriefingLocation(u8 goal, u16 goalAmount) {
    if (goal != 2 || !EnemyGroups.Contains(goalAmount)) return 0;
    return EnemyGroups[goalAmount].HomeCode;
}

BriefingWords RunningBriefingWords() {
    BriefingWords words;
    // The goal amount counts thousands: 250 becomes 250000 before formatting. For a hunt the same
    // field is a group number, so this text means nothing there, and Hunt does not use it.
    words.Amount = FormatMoney(static_cast<i32>(GameState.GoalAmount) * 1000).Str();
    // A target number outside the catalogue leaves the name empty.
    if (UnitCatalogue.Contains(GameState.GoalTarget))
        words.Target = UnitCatalogue[GameState.GoalTarget].Name.Str();
    words.Area = RegionPairName(BriefingLocation(GameState.MissionGoal, GameState.GoalAmount));
    words.Days = std::to_string(GameState.DeadlineDay);
    return words;
}
