/*
 * Picks random catalogue types by first collecting candidates that pass a test and then drawing
 * one of them. For units, the category and subcategory select the test, and a series of wider
 * searches follows as long as the list stays empty. Items use a single search without regard to
 * country. Origin codes decide by number range whether they mean one country or a group of them.
 */
#include "combat/catalogue_pickers.h"

#include "core/candidate_pick.h"
#include "core/country_record.h"
#include "core/location_codes.h"
#include "core/tier_rules.h"
#include "core/unit_makers.h"
#include "core/unit_type.h"

#include <functional>
#include <vector>

namespace {

constexpr std::size_t MaxItemCandidates = 50;
// The searches by country start after the characters.
constexpr int FirstPickableNumber = 41;

enum class PickMode { None, ByMake, UnownedUnique, ByTier, ByOrigin, Any };

PickMode ModeOf(u8 category, u8 subcategory) {
    if (category == 2 || category == 3) return PickMode::ByMake;
    // Tested before the switch below, so category 5 with subcategory 7 never reaches it.
    if ((category == 4 && subcategory >= 1 && subcategory <= 4) || (category == 5 && subcategory == 7))
        return PickMode::UnownedUnique;
    if (category == 5) {
        switch (subcategory) {
        case 1:
        case 5:
        case 6: return PickMode::ByTier;
        case 2:
        case 3:
        case 4: return PickMode::ByOrigin;
        case 8:
        case 9: return PickMode::Any;
        default: break;
        }
    }
    // A pair without a mode suits nothing in the first search, so PickCatalogueUnit goes straight
    // on to its fallbacks.
    return PickMode::None;
}

bool SuitsByMode(PickMode mode, const UnitType& type, u8 country) {
    switch (mode) {
    // Both conditions must hold: the type is made in the country and its tier is allowed there.
    case PickMode::ByMake: return IsMadeIn(type, country) && IsTierAllowedInCountry(type.Number, country);
    case PickMode::UnownedUnique: return type.Role == RoleReserved;
    case PickMode::ByTier: return IsTierAllowedInCountry(type.Number, country);
    case PickMode::ByOrigin: return type.Role != RoleReserved && OriginAllowedInCountry(country, type.Origin);
    case PickMode::Any: return true;
    case PickMode::None: break;
    }
    return false;
}

// The first types of the category and one of the subcategories, from the
// given number on, that pass the test.
std::vector<u16> Collect(int first, u8 category, u8 subA, u8 subB, std::size_t most,
                         const std::function<bool(const UnitType&)>& suits) {
    return CollectCandidates(first, most, [&](const UnitType& type) {
        return type.Category == category && (type.Subcategory == subA || type.Subcategory == subB) &&
               suits(type);
    });
}

} // namespace

u16 PickCatalogueUnit(u8 category, u8 subcategory, u8 country) {
    const PickMode mode = ModeOf(category, subcategory);
    auto unowned = [](const UnitType& type) { return type.Role != RoleOwned; };
    // Passing the same subcategory twice narrows the two-way test in Collect to a single one.
    std::vector<u16> found =
        Collect(FirstPickableNumber, category, subcategory, subcategory, MaxPickCandidates,
                [&](const UnitType& type) { return unowned(type) && SuitsByMode(mode, type, country); });
    const u8 leader = Countries[country].BlocLeader;
    // The fallbacks run from strict to loose, each only if the one before found nothing. This one
    // asks for the bloc leader's make and an allowed tier, and also looks at numbers below 41.
    if (found.empty())
        found = Collect(1, category, subcategory, subcategory, MaxPickCandidates, [&](const UnitType& type) {
            return type.Origin == leader && IsTierAllowedInCountry(type.Number, country);
        });
    // Drops the tier condition but still insists on the leader's make.
    if (found.empty())
        found = Collect(1, category, subcategory, subcategory, MaxPickCandidates,
                        [&](const UnitType& type) { return type.Origin == leader; });
    // Nothing of the leader's make either: any type of the pair that the
    // agency does not own will do.
    if (found.empty())
        found = Collect(FirstPickableNumber, category, subcategory, subcategory, MaxPickCandidates, unowned);
    return PickCandidate(found);
}

u16 PickCatalogueItem(u8 category, u8 subcategoryA, u8 subcategoryB) {
    return PickCandidate(
        Collect(FirstPickableNumber, category, subcategoryA, subcategoryB, MaxItemCandidates,
                [](const UnitType& type) { return type.Role != RoleOwned && type.Role != RoleReserved; }));
}

bool OriginAllowedInCountry(u8 country, u8 origin) {
    // Origin 0 fits everywhere, so it must be tested before the exact comparisons.
    if (origin == 0) return true;
    // A code from 151 up in place of a country matches only itself: origin 160 suits 160, but
    // origin 20 does not.
    if (country >= 151) return origin == country;
    // Below 150 an origin is a single country, so 20 suits only country 20. The value 150 itself
    // suits none.
    if (origin < 150) return origin == country;
    if (origin == 150) return false;
    // A country group (151..200) or a region (above 200).
    return GroupOrRegionHolds(origin, country);
}
