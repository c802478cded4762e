// The unit categories with their subcategories, the station types and the
// tiers each country level trades. Built once at start-up; a new game keeps them.
#pragma once

#include "core/game_records.h"

// Strength in one combat category (1 Convert .. 5 Air) by tier 0..3.
using TierStrengths = BoundedArray<u8, 0, 3>;

struct UnitSubcategory {
    ShortString<23> Name;
    u32 Weight = 0; // kg, of one unit
    BoundedArray<TierStrengths, 1, 5> Strength;
    BoundedArray<u32, 0, 3> Price; // dollars, by tier
};

struct UnitCategory {
    ShortString<27> Name;
    BoundedArray<UnitSubcategory, 1, 10> Subcategories;
};

struct StationType {
    ShortString<11> Name;
    u8 Capacity = 0; // the most agency units the station holds
    Strengths MaxStrength;
};

struct TierRange {
    u32 MinTier = 0;
    u32 MaxTier = 0;
};

// Categories 1..7 are filled; 8..10 stay empty.
extern BoundedArray<UnitCategory, 1, 10> UnitCategories;
extern BoundedArray<StationType, 1, 5> StationTypes;
// The tiers a country of each level (1..5) trades; category 4 goes everywhere.
extern BoundedArray<TierRange, 1, 5> CountryLevelTiers;

// Fills the three tables and clears the tenders.
void BuildCategoryTables();

// The subcategory record of a category and subcategory.
const UnitSubcategory& SubcategoryOf(u8 category, u8 subcategory);
