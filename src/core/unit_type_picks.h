// Finding a catalogue type for a scenario's starting unit or a menu item:
// by its exact name, or else a random type that meets a set of criteria.
#pragma once

#include "core/game_records.h"

#include <string_view>

// The catalogue number of the type named exactly so (letter case and blanks
// count; the name is cut to 25 characters). When no type has that name, a
// random type of the category and subcategory that meets the criteria; 0
// when none does.
u16 FindOrPickUnitType(std::string_view name, u8 category, u8 subcategory, u8 bloc, u8 minTier, u8 maxTier,
                       u8 minCapacity, u8 maxCapacity);
