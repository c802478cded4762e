// Where the briefing's right half places the agency's unit cards and
// stations.
#pragma once

#include "core/game_records.h"

#include <vector>

struct BriefingCard {
    u8 Slot = 0;
    int X = 0, Y = 0;
    friend bool operator==(const BriefingCard&, const BriefingCard&) = default;
};

struct BriefingUnitLayout {
    std::vector<BriefingCard> Cards;
    int StationsTop = 128; // the stations heading, below the last row of cards
};

// The agency's units of slots 1..239, at most 24: four to a row from x 500,
// a new row at slots 5, 9, .. 37 whether or not that slot holds a unit.
BriefingUnitLayout BriefingUnitCards();

// The used station slots 1..30 from x 500, a second row from slot 9 on; the
// picture's corner relative to the stations heading at y stationsTop.
std::vector<BriefingCard> BriefingStationPlaces(int stationsTop);
