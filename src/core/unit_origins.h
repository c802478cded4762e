// Where the unique units wait at the start of a game, and which countries'
// markets produce each tradeable type. Drawn afresh for every new game.
#pragma once

#include "core/game_records.h"

// Places every free unique unit in a country of its origin code, then
// chooses the producers of every tradeable type below tier 3.
void AssignUnitOrigins();
// Chooses the producer countries of one type from its origin: members of
// the origin's bloc (at most 4, 2 or 1 by tier 0, 1, 2) or the first five
// members of its country group.
void AssignProducerCountries(u16 number);
