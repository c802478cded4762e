// What the score table window shows besides the table itself: the list of the
// missions to choose a table from, and the texts of a table's rows.
#pragma once

#include "frontend/score_tables.h"

#include <string>
#include <vector>

// The first entry of the mission lists of the score tables.
constexpr const char* SelectScoreTableEntry = "Select score table";

// "Select score table", then the name of every defined mission (slots 1..40
// whose number is not 0), in slot order.
std::vector<std::string> ScoreTableListEntries();
// The scenario slot of the p-th defined mission (p from 1, as the list counts
// after its first entry), 0 when there is no such mission.
u8 ScenarioFromListPosition(int p);
// The time column of a row: "0 Days  9 Hours".
std::string ScoreTimeText(const ScoreRecord& record);
