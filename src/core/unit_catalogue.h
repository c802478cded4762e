// Building the unit catalogue: the authored types, then their strengths,
// prices and weights from the subcategory defaults.
#pragma once

#include "core/unit_type.h"

// The highest catalogue number in use; numbers 14..20 and 34..40 stay empty.
constexpr u16 HighestUnitNumber = 635;

// Writes every authored type into UnitCatalogue, from a blank catalogue.
void BuildUnitCatalogue();
// Completes strengths, prices and weights; needs the category tables.
void DeriveUnitTypeStats();

// Cargo planes are the aircraft that carry the agency's goods.
bool IsCargoPlane(const UnitType& type);
