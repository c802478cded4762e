#include "core/candidate_pick.h"

#include "core/random_numbers.h"
#include "core/system_clock.h"

u16 PickCandidate(const std::vector<u16>& candidates) {
    if (candidates.empty()) return 0;
    Randomize();
    SeedRandom(static_cast<u32>(Random(500)) + Clock().TickCount());
    const i32 count = static_cast<i32>(candidates.size());
    return candidates[static_cast<std::size_t>(RandomInt(1, count + 1) - 1)];
}
