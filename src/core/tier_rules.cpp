/*
 * Checks a type's tier against the inclusive range for a country's level; the country form only
 * looks the level up and passes it on.
 */
#include "core/tier_rules.h"

#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

bool IsTierAllowedInCountry(u16 unitType, u8 country) {
    // Level 0 stands for an unknown country, where only category 4 passes.
    const u8 level = Countries.Contains(country) ? Countries[country].Level : 0;
    return IsTierAllowedAtLevel(UnitCatalogue[unitType], level);
}

bool IsTierAllowedAtLevel(const UnitType& type, u8 level) {
    if (type.Category == 4) return true;
    // A place without a level (no country) trades no tier.
    if (!CountryLevelTiers.Contains(level)) return false;
    const TierRange& range = CountryLevelTiers[level];
    return type.Tier >= range.MinTier && type.Tier <= range.MaxTier;
}
