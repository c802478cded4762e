/*
 * Filters the unit catalogue by a caller's test and draws one of the matches at random.
 */
#include "core/candidate_pick.h"

#include "core/random_numbers.h"

std::vector<u16> CollectCandidates(int first, std::size_t most,
                                   const std::function<bool(const UnitType&)>& suits) {
    std::vector<u16> found;
    const int highest = UnitCatalogue[0].Number;
    // Entry 0 holds the highest number in use. The search stops once the limit is reached, so
    // lower numbers win when too many types match.
    for (int n = first; n <= highest && found.size() < most; ++n) {
        const UnitType& type = UnitCatalogue[n];
        if (type.Number != 0 && suits(type)) found.push_back(static_cast<u16>(n));
    }
    return found;
}

u16 PickCandidate(const std::vector<u16>& candidates) {
    if (candidates.empty()) return 0;
    Randomize();
    SeedRandomFromClock(static_cast<u32>(Random(500)));
    const i32 count = static_cast<i32>(candidates.size());
    return candidates[static_cast<std::size_t>(RandomInt(1, count + 1) - 1)];
}
