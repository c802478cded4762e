// Which quality tiers a country's market may offer.
#pragma once

#include "core/game_records.h"

// True when the type's tier lies in the range of the country's level;
// civilians (category 4) are allowed everywhere.
bool IsTierAllowedInCountry(u16 unitType, u8 country);

struct UnitType;
// The same rule for a type and a country level.
bool IsTierAllowedAtLevel(const UnitType& type, u8 level);
