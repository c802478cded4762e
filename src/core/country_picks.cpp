/*
 * Picks a country in one of two ways: straight from the whole range for the two "any" codes, or
 * from a candidate list for the rest. The list holds neighbours for a country code and members for
 * a group or region.
 */
#include "core/countries.h"

#include "core/location_codes.h"
#include "core/random_numbers.h"

#include <vector>

namespace {
constexpr std::size_t MaxCandidates = 30;
}

u8 PickRandomCountry(u8 code, u16 salt) {
    const int count = GameState.CountryCount;
    if (code == 0 || code == 250) {
        Randomize();
        SeedRandomFromClock(static_cast<u32>(Random(5 * salt)));
        return static_cast<u8>(RandomInt(1, count + 1));
    }
    std::vector<u8> candidates;
    auto add = [&](int k) {
        // Later candidates are dropped once 30 are held, so a larger region offers its
        // lowest-numbered countries.
        if (candidates.size() < MaxCandidates) candidates.push_back(static_cast<u8>(k));
    };
    if (code <= count) {
        for (u8 neighbour : Countries[code].Neighbours)
            if (neighbour != 0) add(neighbour);
    } else if (code <= 206) {
        for (int k = 1; k <= count; ++k)
            if (GroupOrRegionHolds(code, k)) add(k);
    }
    if (candidates.empty()) return 0;
    const u32 length = static_cast<u32>(candidates.size());
    // Four candidates, code 153 and salt 2 give 16 + 1071 + 10 = 1097.
    SeedRandomFromClock(4 * length + 7u * code + 5u * salt);
    return candidates[static_cast<std::size_t>(RandomInt(1, static_cast<i32>(length) + 1) - 1)];
}
