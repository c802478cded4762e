// A journey from the current country to another one: the distance, the
// flight with its interceptions, the arrival and the day cycle at its end.
#pragma once

#include "core/game_records.h"

// 1 while clicks on the hub's map may be acted on; 0 while a journey's
// flight runs and its queued clicks are thrown away. The hub sets it to 1
// when it becomes active.
extern u8 MapReady;

// The distance in miles between two countries' world points. Russia's point
// lies far east on the world map; towards Europe its capital's point is used.
u16 CountryDistance(u16 a, u16 b);

// The whole journey to the destination after the journey screen closed with
// "TRAVEL": the air check, the flight, an interception's battle and the
// flight on or back, the arrival with the landing check and a meeting with an
// enemy group there, and then the end of the mission or the day cycle.
void TravelToCountry(u8 destination);
