// The enemy groups of a mission move between countries; each move is logged
// in EnemyMovementLog with whether an agency station saw it.
#pragma once

#include "core/game_records.h"

// What an agency station saw of a move: 0 nothing, 1 the group leaving, 2 it
// arriving, 3 both; and the country whose station saw it (0 when unseen).
struct StationCover {
    u8 Kind = 0;
    u8 Country = 0;

    friend bool operator==(const StationCover&, const StationCover&) = default;
};

// Moves every active group once and refills the log. With avoidStations set
// (at mission start), groups that still stand on a location code are placed
// in a country without an agency station; those placed from "any country"
// do not move in that call.
void MoveEnemyGroups(u8 avoidStations);
// A new country for the group: a neighbour, another country of its region
// or, for a group without a home, any country. With avoidStations set, a
// country without an agency station while there is one to go to; a group
// with nowhere to go stays where it is.
u8 PickGroupDestination(u8 group, u8 avoidStations);
// Whether some agency station stands in the country.
bool HasStationInCountry(u8 country);
// Whether a move from one place to another was seen by an agency station in
// the place or by a Complex or Base next to it. The boss is not used.
StationCover FindStationCover(u16 boss, u8 from, u8 to);
