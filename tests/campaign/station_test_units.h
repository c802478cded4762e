// Catalogue types of the kinds the station rules treat apart, and a way to
// give the agency units of them without the cargo bookkeeping.
#pragma once

#include "core/game_records.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

// The first catalogue type of a category and subcategory.
inline u16 FirstTypeOf(u8 category, u8 subcategory) {
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory)
            return static_cast<u16>(n);
    ADD_FAILURE() << "no type of " << int(category) << "." << int(subcategory);
    return 0;
}

// Puts a unit of the type into the slot, in the escort (0) or at a station.
inline void PutUnit(int slot, u16 type, u8 stationCountry) {
    AgencyUnit& unit = AgencyUnits[slot];
    unit = AgencyUnitTemplate;
    unit.TypeNumber = type;
    unit.Category = UnitCatalogue[type].Category;
    unit.Subcategory = UnitCatalogue[type].Subcategory;
    unit.Strength = UnitCatalogue[type].Strength;
    unit.StationCountry = stationCountry;
}
