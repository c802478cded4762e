// The agency's station that fights a station battle, looked up by its slot;
// a slot that holds no station gives no station and empty names.
#pragma once

#include "core/game_records.h"

#include <string>

const StationRecord* FightingStation();
std::string FightingStationName();    // the name of its station type
std::string FightingStationCountry(); // the name of its country
