// The agency's stations: establishing, replacing and losing them.
#pragma once

#include "core/game_records.h"

// Establishes a station of the type (1..5) in the country. With newSlot
// false an existing station of that country is replaced in its own slot.
// Returns the slot, 0 when no slot was free and nothing was placed.
u8 PlaceStation(u8 country, u8 stationType, bool newSlot);
// Removes the station in the slot; units posted there stay as they are.
void RemoveStation(u8 slot);
