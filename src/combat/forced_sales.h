// After a battle the agency sells what it has no room for: units over a
// station's capacity, or escort units while the free cargo is negative.
#pragma once

#include "core/game_records.h"

// Sells one unit at a location (0 the escort, else a station's country),
// units won in the battle first, lowest slot first; at the escort only units
// whose sale frees cargo space. Returns the sold unit's type, 0 when none.
u16 SellOneUnit(u8 location);

void EnforceCapacityAfterBattle();
