// What the encounter dialog says: the question of an encounter with its two
// answers or its lone OK, the lines after a fight was chosen or the
// encounter declined, the warning of a fight without units, the briefing of
// a country action and the picture behind it all. Read from CombatSetup.
#pragma once

#include "core/game_records.h"

#include <array>
#include <string>

// The dialog's five lines; none is longer than this.
constexpr std::size_t EncounterLineLength = 60;
using EncounterLines = std::array<std::string, 5>;

struct EncounterQuestion {
    EncounterLines Lines;
    std::string FightCaption = "YES";  // the left button
    std::string DeclineCaption = "NO"; // the right button
    bool OkOnly = false;               // no choice: the middle OK alone
};

EncounterQuestion BuildEncounterQuestion();
// The army on landing and at a station speak in yellow, the rest in black.
bool EncounterLinesYellow(u16 event);
// The lines once the player chose to fight: how long the battle lasts.
EncounterLines FightChosenLines();
// The lines once the player declined, "Click to continue" in the fourth.
EncounterLines DeclinedLines();
// The Yes/No question before a fight with no unit that may take part.
std::string NoUnitsWarningText();

// The country actions that the dialog briefs before they start.
constexpr u8 CoupAction = 37;
constexpr u8 EspionageAction = 47;
constexpr u8 EliminationAction = 48;
// A Tag of action x 1000 + country asks for a briefing.
constexpr bool IsMissionBriefingTag(i32 tag) {
    return tag / 1000 >= CoupAction;
}
// The seven lines of an action's briefing about a country.
std::array<std::string, 7> MissionBriefingLines(u8 action, u8 country);

// The picture behind the dialog for a combat category (3 land, 4 city,
// 5 sky, else the city) or a briefed action.
std::string EncounterPictureFile(int key);
