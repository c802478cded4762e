/*
 * Expands compact constant rows into the full lookup tables for categories, station types and tier
 * ranges. BuildCategoryTables resets the categories, fills the subcategories with their tier-1
 * prices, and only then derives the other tier prices from those. DeriveUnitTypeStats reads the
 * result through SubcategoryOf, so the build has to come before it.
 */
#include "core/unit_categories.h"

#include "core/percent.h"

#include <initializer_list>

BoundedArray<UnitCategory, 1, 10> UnitCategories;
BoundedArray<StationType, 1, 5> StationTypes;
BoundedArray<TierRange, 1, 5> CountryLevelTiers;

namespace {

// Combat categories, in the order of the five strengths.
constexpr int Convert = 1, Legal = 2, Army = 3, Urban = 4, Air = 5;

// One combat category with its strengths for tiers 0 to 3. Values left out of the braces become 0,
// so {Army, {2}} holds 2, 0, 0, 0.
struct TierValues {
    int combat;
    u8 byTier[4];
};

// One authored subcategory. A combat category that strengths does not list stays 0 in the finished
// record, and an empty list leaves all five at 0. The numbers in category and subcategory are used
// directly as table indexes, so the order of the rows does not matter, but a repeated pair would
// overwrite the earlier one.
struct SubcategoryRow {
    int category, subcategory;
    const char* name;
    u32 weight;
    u32 price; // tier 1
    std::initializer_list<TierValues> strengths;
};

// Small arms carry their Army and Urban strengths only for tier 0: every
// tier of a hand weapon is equally strong, so tier 0 is copied up.
const SubcategoryRow Rows[] = {
    {1, 1, "Hand Gun", 100, 30000, {{Army, {1}}, {Urban, {1}}}},
    {1, 2, "Rifle", 400, 40000, {{Army, {2}}, {Urban, {1}}}},
    {1, 3, "Sniper Rifle", 400, 45000, {{Army, {2}}, {Urban, {3}}}},
    {1, 4, "Assault Rifle", 500, 50000, {{Army, {2}}, {Urban, {2}}}},
    {1, 5, "Sub Mashine Gun", 400, 50000, {{Army, {3}}, {Urban, {2}}}},
    {1, 6, "Mashine Gun", 700, 200000, {{Army, {3}}, {Urban, {3}}}},
    {1, 7, "Mortar", 5000, 300000, {{Army, {4}}, {Urban, {2}}}},
    {1, 8, "Rocket Launcher", 1500, 300000, {{Army, {4}}, {Urban, {3}}}},
    {2,
     1,
     "Surface To Air",
     4000,
     900000,
     {{Army, {1, 1, 2, 2}}, {Urban, {1, 1, 1, 2}}, {Air, {3, 4, 5, 6}}}},
    {2, 2, "Light Artillery", 1000, 50000, {{Army, {5, 5, 5, 6}}, {Urban, {2, 3, 4, 4}}}},
    {2, 3, "Heavy Artillery", 4000, 500000, {{Army, {7, 7, 8, 8}}, {Urban, {2, 3, 3, 4}}}},
    {2, 4, "Lgt Arm.Vehicle", 5000, 400000, {{Army, {4, 5, 6, 6}}, {Urban, {4, 5, 5, 6}}}},
    {2, 5, "Hvy Arm.Vehicle", 10000, 800000, {{Army, {7, 8, 8, 8}}, {Urban, {5, 6, 7, 8}}}},
    {2, 6, "Tank", 30000, 2000000, {{Army, {9, 10, 11, 12}}, {Urban, {8, 8, 8, 9}}}},
    {3, 1, "Transport helicop.", 10000, 1000000, {{Air, {0, 1, 2, 2}}}},
    {3, 2, "Cargo Plane", 20000, 5000000, {{Air, {1, 2, 3, 4}}}},
    {3, 3, "Recconsant", 15000, 1000000, {{Air, {1, 2, 3, 4}}}},
    {3,
     4,
     "Attack helicop.",
     5000,
     3000000,
     {{Army, {5, 6, 6, 7}}, {Urban, {6, 7, 8, 9}}, {Air, {2, 3, 4, 5}}}},
    {3, 5, "Fighter", 7000, 4500000, {{Army, {6, 7, 7, 7}}, {Urban, {5, 5, 6, 7}}, {Air, {9, 10, 10, 11}}}},
    {3, 6, "Attacker", 9000, 4200000, {{Army, {7, 8, 8, 9}}, {Urban, {7, 7, 8, 8}}, {Air, {5, 6, 7, 8}}}},
    {3, 7, "Bomber", 12000, 5600000, {{Army, {9, 10, 10, 11}}, {Urban, {8, 9, 10, 10}}, {Air, {3, 3, 4, 5}}}},
    {4, 1, "Secretary", 60, 100000, {{Convert, {1, 2, 3, 4}}}},
    {4, 2, "Escort", 60, 100000, {{Convert, {2, 3, 4, 5}}}},
    {4, 3, "Lawyer", 80, 100000, {{Legal, {2, 3, 4, 5}}}},
    {4, 4, "Politician", 85, 500000, {{Legal, {4, 6, 7, 8}}, {Urban, {3, 4, 5, 6}}}},
    {5, 1, "Bodyguard", 90, 30000, {{Army, {0, 1, 1, 2}}, {Urban, {1, 1, 2, 2}}}},
    {5, 2, "Criminal", 80, 30000, {{Army, {0, 1, 1, 2}}, {Urban, {1, 1, 2, 2}}}},
    {5, 3, "Police", 90, 50000, {{Army, {1, 1, 2, 2}}, {Urban, {1, 2, 2, 3}}}},
    {5, 4, "Special Police", 90, 65000, {{Army, {1, 2, 2, 3}}, {Urban, {2, 2, 3, 3}}}},
    {5, 5, "Soldier", 100, 65000, {{Army, {2, 2, 3, 3}}, {Urban, {1, 2, 2, 3}}}},
    {5, 6, "Special soldier", 100, 70000, {{Army, {2, 3, 4, 4}}, {Urban, {3, 3, 3, 4}}}},
    {5, 7, "Agent", 80, 100000, {{Army, {1, 2, 3, 4}}, {Urban, {4, 4, 5, 5}}}},
    {5, 8, "Criminal Vehicle", 800, 70000, {{Army, {0, 1, 2, 2}}, {Urban, {3, 4, 4, 5}}}},
    {5, 9, "Police Vehicle", 800, 80000, {{Army, {2, 2, 3, 3}}, {Urban, {3, 4, 4, 5}}}},
    {6, 1, "Biological WMD", 1000, 400000, {{Army, {6, 7, 8, 9}}, {Urban, {9, 10, 10, 12}}}},
    {6, 2, "Chemical WMD", 1000, 500000, {{Army, {9, 10, 10, 12}}, {Urban, {6, 7, 8, 9}}}},
    {6, 3, "Nuclear WMD", 1, 1200000, {{Army, {14, 14, 15, 15}}, {Urban, {12, 13, 14, 15}}}},
    {7, 1, "Technology", 1000, 1500000, {}},
    {7, 2, "State Secret", 10, 550000, {}},
    {7, 3, "Documentation", 50, 850000, {}},
    {7, 4, "Information", 1, 700000, {}},
    {7, 5, "Space Program", 41000, 15000000, {}},
    {7, 6, "Nuclear Program", 35000, 5000000, {}},
};

// Indexed by category minus 1, so the order must match the category numbers used in Rows.
const char* const CategoryNames[] = {"SMALL ARMS",     "ARMY", "Air force", "Mercanerie",
                                     "Mecenairy hard", "",     "Document"};

// The strengths follow the combat order, Convert first, and are indexed from 0 here but from 1 in
// StationType.
struct StationRow {
    const char* name;
    u8 capacity;
    u8 maxStrength[5];
};
// The position decides the station number: the first row becomes station type 1.
const StationRow StationRows[] = {
    {"Cell", 2, {0, 2, 2, 2, 2}},    {"House", 4, {0, 3, 3, 3, 3}}, {"Building", 6, {0, 4, 4, 4, 4}},
    {"Complex", 8, {0, 4, 5, 5, 5}}, {"Base", 10, {0, 4, 6, 5, 6}},
};

// Writes only what the row states, so it relies on the record having been reset. Of the prices
// only tier 1 is set; FillTierPrices needs it there.
void FillSubcategory(const SubcategoryRow& row) {
    UnitSubcategory& sub = UnitCategories[row.category].Subcategories[row.subcategory];
    sub.Name = row.name;
    sub.Weight = row.weight;
    sub.Price[1] = row.price;
    for (const TierValues& values : row.strengths) {
        for (int tier = 0; tier <= 3; ++tier) {
            // Category 1 reads slot 0 for every tier, so a Rifle has Army 2 at all four. Other
            // categories read their own slot: a Tank has Army 9, 10, 11 and 12.
            const int from = row.category == 1 ? 0 : tier;
            sub.Strength[values.combat][tier] = values.byTier[from];
        }
    }
}

// The other tier prices follow from the tier-1 price; hired people
// (category 5) climb more gently.
void FillTierPrices(UnitSubcategory& sub, int category) {
    // A copy, because the loop below also writes slot 1.
    const u32 price = sub.Price[1];
    // Slots that no row filled have price 0 and are left as they are.
    if (price == 0) return;
    // A Tank at 2,000,000 becomes 1,600,000, 2,000,000, 2,300,000 and 2,600,000. A Soldier at
    // 65,000 uses the hired factors and becomes 55,250, 65,000, 72,800 and 80,600.
    const Extended standard[4] = {0.8L, 1.0L, 1.15L, 1.3L};
    const Extended hired[4] = {0.85L, 1.0L, 1.12L, 1.24L};
    const Extended* factor = category == 5 ? hired : standard;
    for (int tier = 0; tier <= 3; ++tier) sub.Price[tier] = static_cast<u32>(ScaleBy(price, factor[tier]));
}

} // namespace

void BuildCategoryTables() {
    // Lowest and highest tier by level. Row 0 is filler so that the level can be the index. Tier 0
    // is traded only at levels 1 and 2, and tier 3 only at level 5.
    const u32 tiers[6][2] = {{0, 0}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}};
    for (int level = 1; level <= 5; ++level) CountryLevelTiers[level] = {tiers[level][0], tiers[level][1]};

    // Clears strengths and prices of an earlier build that the rows would not overwrite. The
    // station types need no such reset, since each of their fields is assigned below.
    UnitCategories.Fill(UnitCategory{});
    for (int s = 1; s <= 5; ++s) {
        StationType& station = StationTypes[s];
        station.Name = StationRows[s - 1].name;
        station.Capacity = StationRows[s - 1].capacity;
        for (int c = 1; c <= 5; ++c) station.MaxStrength[c] = StationRows[s - 1].maxStrength[c - 1];
    }

    for (int c = 1; c <= 7; ++c) UnitCategories[c].Name = CategoryNames[c - 1];
    for (const SubcategoryRow& row : Rows) FillSubcategory(row);
    // Must follow the loop over Rows, which stores the tier-1 prices.
    for (int c = 1; c <= 7; ++c)
        for (UnitSubcategory& sub : UnitCategories[c].Subcategories) FillTierPrices(sub, c);

    // Calling this again during a game would also drop the tenders held then.
    Tenders.Fill(TenderRecord{});
}

// Both arguments must lie in 1 to 10, the bounds of the arrays. A pair without a row gives a
// record with no price or strengths. The reference points into the table itself, so a rebuild
// changes what it shows.
const UnitSubcategory& SubcategoryOf(u8 category, u8 subcategory) {
    return UnitCategories[category].Subcategories[subcategory];
}
