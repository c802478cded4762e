/*
 * Looks for a type in stages: by name, then at random among those that meet the criteria, then
 * again with the tier limits opened. RoleOwned and RoleReserved bar a type only from the random
 * stages; a name still finds it.
 */
#include "core/unit_type_picks.h"

#include "core/candidate_pick.h"
#include "core/unit_makers.h"

namespace {

struct PickCriteria {
    u8 category, subcategory, bloc, minTier, maxTier, minCapacity, maxCapacity;
};

bool TierWithin(const UnitType& type, const PickCriteria& c) {
    return type.Tier >= c.minTier && type.Tier <= c.maxTier;
}

// Cargo planes of the Russian bloc are Russian-built; those of the American
// bloc are all the others; any other bloc takes every plane.
bool CargoPlaneFits(const UnitType& type, const PickCriteria& c) {
    if (type.Capacity < c.minCapacity || type.Capacity > c.maxCapacity) return false;
    if (c.bloc == 26) return type.Origin == 26;
    if (c.bloc == 29) return type.Origin != 26;
    return true;
}

// Categories 1, 6 and 7 and subcategory 4 of category 4 never pass, so only a name finds them.
bool MeetsCriteria(const UnitType& type, const PickCriteria& c) {
    const u8 cat = c.category, sub = c.subcategory;
    // Cargo planes are judged by capacity and bloc, not tier, so the wider second search finds no
    // more of them.
    if (cat == 3 && sub == 2) return CargoPlaneFits(type, c);
    // Producers are drawn for each new game, so the same criteria can give different candidates.
    if (cat == 2 || cat == 3) return TierWithin(type, c) && IsMadeIn(type, c.bloc);
    if ((cat == 4 && sub >= 1 && sub <= 3) || (cat == 5 && sub >= 7 && sub <= 9)) return true;
    if (cat == 5 && sub >= 1 && sub <= 6) return TierWithin(type, c);
    return false;
}

std::vector<u16> Candidates(const PickCriteria& c) {
    return CollectCandidates(1, MaxPickCandidates, [&](const UnitType& type) {
        return type.Role != RoleOwned && type.Role != RoleReserved && type.Category == c.category &&
               type.Subcategory == c.subcategory && MeetsCriteria(type, c);
    });
}

u16 FindByName(std::string_view name) {
    // Cut to the length of the stored names, so that an overlong name can still match.
    const ShortString<25> wanted(name);
    // An empty name would otherwise match a row whose name is blank.
    if (wanted.Empty()) return 0;
    const int highest = UnitCatalogue[0].Number;
    for (int n = 1; n <= highest; ++n)
        if (UnitCatalogue[n].Name == wanted.View()) return static_cast<u16>(n);
    return 0;
}

} // namespace

u16 FindOrPickUnitType(std::string_view name, u8 category, u8 subcategory, u8 bloc, u8 minTier, u8 maxTier,
                       u8 minCapacity, u8 maxCapacity) {
    if (const u16 named = FindByName(name)) return named;
    PickCriteria criteria{category, subcategory, bloc, minTier, maxTier, minCapacity, maxCapacity};
    std::vector<u16> found = Candidates(criteria);
    if (found.empty()) {
        // Only the tier limits give way; bloc and capacity still apply.
        criteria.minTier = 0;
        criteria.maxTier = 3;
        found = Candidates(criteria);
    }
    return PickCandidate(found);
}
