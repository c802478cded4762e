// What an agency station costs in a country, and what it earns a day.
#pragma once

#include "core/game_records.h"

// The price of a station of the type (1..5) in the country, or its profit per
// day when wantProfit is set. The price grows with the country's level.
i32 ComputeStationPrice(u8 country, u8 type, bool wantProfit);
