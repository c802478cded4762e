#include "core/unit_origins.h"

#include "core/countries.h"
#include "core/location_codes.h"
#include "core/random_numbers.h"
#include "core/tier_rules.h"
#include "core/unit_catalogue.h"
#include "core/unit_type.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int MaxProducers = 5;

// The most producers a type of each tier gets from its bloc; tier-3 goods
// are made only at home.
u8 ProducersForTier(u8 tier) {
    constexpr u8 byTier[4] = {4, 2, 1, 0};
    return tier <= 3 ? byTier[tier] : 0;
}

bool PlacedInTheWorld(const UnitType& type) {
    return type.Number != 0 && type.Category != 7 && type.Unique == 1 && type.Role != RoleOwned &&
           type.Role != RoleReservedNowOwned && type.Role != RoleReserved;
}

bool Tradeable(const UnitType& type) {
    return type.Number != 0 && type.Category != 4 && type.Category != 5 && type.Category != 7 &&
           type.Unique == 0 && type.Tier != 3;
}

// The countries of the game, read straight through: this runs for every
// traded type at every new game.
std::span<const CountryRecord> CountriesInPlay() {
    const int count = std::min<int>(GameState.CountryCount, MaxCountries);
    return std::span<const CountryRecord>(Countries.begin(), static_cast<std::size_t>(count) + 1);
}

void ProducersFromBloc(u16 number, u8 leader) {
    UnitType& type = UnitCatalogue[number];
    std::array<u8, MaxCountries> candidates{};
    int count = 0;
    const auto countries = CountriesInPlay();
    for (std::size_t k = 1; k < countries.size(); ++k)
        if (k != leader && countries[k].BlocLeader == leader &&
            IsTierAllowedAtLevel(type, countries[k].Level))
            candidates[static_cast<std::size_t>(count++)] = static_cast<u8>(k);

    const int wanted = ProducerCount;
    if (count <= wanted) {
        for (int i = 1; i <= count; ++i) type.Producers[i] = candidates[static_cast<std::size_t>(i - 1)];
        return;
    }
    // One seed per type; the draws go on until each producer is a new candidate.
    std::array<bool, MaxCountries + 1> taken{};
    SeedRandomFromClock(13u + number * 2u);
    for (int i = 1; i <= wanted; ++i) {
        int r;
        do r = RandomInt(1, count + 1);
        while (taken[static_cast<std::size_t>(r)]);
        taken[static_cast<std::size_t>(r)] = true;
        type.Producers[i] = candidates[static_cast<std::size_t>(r - 1)];
    }
}

// A group's first five members in country order, whatever their level.
void ProducersFromGroup(u16 number, u8 group) {
    UnitType& type = UnitCatalogue[number];
    int found = 0;
    for (int k = 1; k <= GameState.CountryCount && found < MaxProducers; ++k)
        if (GroupOrRegionHolds(group, k)) type.Producers[++found] = static_cast<u8>(k);
}

} // namespace

void AssignProducerCountries(u16 number) {
    const UnitType& type = UnitCatalogue[number];
    ProducerCount = ProducersForTier(type.Tier);
    const u8 origin = type.Origin;
    if (origin >= 1 && origin <= 149)
        ProducersFromBloc(number, origin);
    else if (origin >= 150 && origin <= 200)
        ProducersFromGroup(number, origin);
    // Anywhere (0, 250..254) and the regions have no producers.
}

void AssignUnitOrigins() {
    for (int k = 1; k <= HighestUnitNumber; ++k) {
        UnitType& type = UnitCatalogue[k];
        if (PlacedInTheWorld(type)) type.Origin = PickRandomCountry(type.Origin, static_cast<u16>(k));
    }
    for (int k = 1; k <= HighestUnitNumber; ++k)
        if (Tradeable(UnitCatalogue[k])) AssignProducerCountries(static_cast<u16>(k));
}
