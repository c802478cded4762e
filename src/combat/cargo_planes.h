// The agency's cargo planes as the battles see them.
#pragma once

#include "core/game_records.h"

bool IsCargoPlaneType(u16 unitType);
// The slot of the cargo plane with the greatest capacity (the first on a tie),
// escort and stations alike; 0 when the agency has none.
u8 FindLargestCargoPlane();
// True when the agency owns more than one cargo plane.
bool HasSpareCargoPlane();
