// Random catalogue types for enemy forces, enemy groups and battle rewards:
// a unit of a category and subcategory that suits a country, and a document.
#pragma once

#include "core/game_records.h"

// A random unit type of the category and subcategory for the country; when
// none suits the country, one of its bloc leader's make. 0 only when the
// catalogue holds no type of that category and subcategory at all.
u16 PickCatalogueUnit(u8 category, u8 subcategory, u8 country);
// A random item of the category in subcategory a or b that nobody owns or
// keeps back; 0 when there is none.
u16 PickCatalogueItem(u8 category, u8 subcategoryA, u8 subcategoryB);
// Whether a type of that origin code may turn up in the country (or, for a
// code above 150, for exactly that code).
bool OriginAllowedInCountry(u8 country, u8 origin);
