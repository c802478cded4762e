#include "campaign/enemy_movements.h"

#include "core/country_record.h"
#include "core/location_codes.h"
#include "core/random_numbers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

bool IsCountry(int code) {
    return code >= 1 && code <= GameState.CountryCount;
}

// The countries a location code names, in number order: the country itself,
// or the members of a group or region. Empty for a code that names none.
std::vector<u8> CountriesOfCode(u8 code) {
    if (IsCountry(code)) return {code};
    std::vector<u8> members;
    for (int k = 1; k <= GameState.CountryCount; ++k)
        if (GroupOrRegionHolds(code, k)) members.push_back(static_cast<u8>(k));
    return members;
}

std::vector<u8> EveryCountryBut(u8 excluded) {
    std::vector<u8> countries;
    for (int k = 1; k <= GameState.CountryCount; ++k)
        if (k != excluded) countries.push_back(static_cast<u8>(k));
    return countries;
}

std::vector<u8> NeighboursOf(u8 place) {
    std::vector<u8> neighbours;
    if (!IsCountry(place)) return neighbours;
    for (u8 n : Countries[place].Neighbours)
        if (n != 0 && n != place) neighbours.push_back(n);
    return neighbours;
}

std::vector<u8> RegionAround(u8 place) {
    std::vector<u8> region;
    if (!IsCountry(place)) return region;
    for (int k = 1; k <= GameState.CountryCount; ++k)
        if (k != place && Countries[k].Region == Countries[place].Region)
            region.push_back(static_cast<u8>(k));
    return region;
}

bool AnyWithoutStation(const std::vector<u8>& countries) {
    return std::any_of(countries.begin(), countries.end(), [](u8 c) { return !HasStationInCountry(c); });
}

u8 DrawFrom(const std::vector<u8>& choices) {
    return choices[static_cast<std::size_t>(RandomInt(1, static_cast<i32>(choices.size()) + 1) - 1)];
}

// One placement from the generator the caller seeded: drawn again while a
// station stands there, as long as some choice has none.
u8 DrawCountry(const std::vector<u8>& choices, bool avoidStations) {
    if (choices.empty()) return 0;
    const bool avoid = avoidStations && AnyWithoutStation(choices);
    for (;;) {
        const u8 c = DrawFrom(choices);
        if (!avoid || !HasStationInCountry(c)) return c;
    }
}

// The country a station sees from, for a place; 0 when none sees it.
u8 CoveringCountry(u8 place) {
    if (place == 0 || place > 150) return 0;
    const CountryRecord& country = Countries[place];
    if (country.AgencyStationSlot != 0) return place;
    for (u8 n : country.Neighbours)
        if (n != 0 && Countries[n].AgencyStationType > 3) return n; // a Complex or a Base
    return 0;
}

} // namespace

bool HasStationInCountry(u8 country) {
    for (const StationRecord& station : Stations)
        if (station.Type > 0 && station.Country == country) return true;
    return false;
}

StationCover FindStationCover(u16 /*boss*/, u8 from, u8 to) {
    const u8 seenLeaving = CoveringCountry(from);
    const u8 seenArriving = CoveringCountry(to);
    StationCover cover;
    cover.Kind = static_cast<u8>((seenLeaving ? 1 : 0) + (seenArriving ? 2 : 0));
    cover.Country = seenArriving ? seenArriving : seenLeaving;
    return cover;
}

u8 PickGroupDestination(u8 group, u8 avoidStations) {
    const EnemyGroup& g = EnemyGroups[group];
    const u8 from = g.Location;
    // A group with a home keeps to its neighbours and its region; a home code
    // that names no country leaves it free to go anywhere.
    const bool homeBound = !CountriesOfCode(g.HomeCode).empty();
    const int limit = homeBound ? 70 : 100;
    const std::array<std::vector<u8>, 3> reach = {NeighboursOf(from), RegionAround(from),
                                                  homeBound ? std::vector<u8>{} : EveryCountryBut(from)};
    if (std::all_of(reach.begin(), reach.end(), [](const std::vector<u8>& v) { return v.empty(); }))
        return from;
    // Where every country within reach holds a station, any of them will do.
    const bool avoid = avoidStations && std::any_of(reach.begin(), reach.end(), AnyWithoutStation);
    SeedRandomFromClock(5u * group + 7u * GameState.Minute);
    for (;;) {
        const int r = RandomInt(1, limit + 1) - 1;
        const std::vector<u8>& choices = reach[r < 40 ? 0 : r < 70 ? 1 : 2];
        if (choices.empty()) continue;
        const u8 c = DrawFrom(choices);
        if (!avoid || !HasStationInCountry(c)) return c;
    }
}

void MoveEnemyGroups(u8 avoidStations) {
    EnemyMovementLog.Fill(EnemyMoveEntry{});
    int moves = 0;
    for (int g = 1; g <= EnemyGroupCount; ++g) {
        EnemyGroup& group = EnemyGroups[g];
        if (group.Boss == 0) continue;
        if (group.Location == 0 || group.Location == 250) {
            SeedRandomFromClock(2u * g);
            group.Location = DrawCountry(EveryCountryBut(0), avoidStations != 0);
            continue; // placed; it moves from the next day on
        }
        if (avoidStations && group.Location >= 151 && group.Location <= 209) {
            // The first draw is the random pick of a country for the code;
            // later draws go on from it instead of waiting for a new moment.
            std::vector<u8> members = CountriesOfCode(group.Location);
            if (members.empty()) members = EveryCountryBut(0);
            SeedRandomFromClock(4u * static_cast<u32>(members.size()) + 7u * group.Location);
            group.Location = DrawCountry(members, true);
        }
        const u8 from = group.Location;
        const u8 to = PickGroupDestination(static_cast<u8>(g), 0);
        if (to == from) continue; // nowhere to go
        const StationCover cover = FindStationCover(group.Boss, from, to);
        EnemyMovementLog[++moves] = EnemyMoveEntry{static_cast<u8>(g), from, to, cover.Kind, cover.Country};
        EnemyMovementLog[0].Group = static_cast<u8>(moves);
        group.Location = to;
    }
}
