// Starting an encounter: the encounter's record from its event and two places.
#pragma once

#include "core/game_records.h"

// Fills the encounter's record and returns the event it was called with
// (0 for event 100, which only clears the record).
u8 StartEncounter(u8 event, u8 a, u8 b);
// The names, pictures and headquarters of both sides.
void BuildSideNames();
