// The mission's objective in one sentence, as the mission list, the
// briefing, the statistics and the daily report word it.
#pragma once

#include "core/game_records.h"

#include <string>

// The main sentence of a goal kind, followed by its time part when withTime
// is set ("Eliminate Quiraz" + " in 3 days"). Goal kinds outside 1..7 give
// an empty text; a target outside its table gives an empty name.
std::string BuildObjectiveText(u8 goal, u16 target, u16 amount, bool withTime, u16 days);
