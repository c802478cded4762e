/*
 * Adds in 64 bits and clamps to the 32-bit range, so a large payment stops at the limit instead of
 * wrapping.
 */
#include "combat/cash.h"

#include "core/game_records.h"

#include <algorithm>
#include <limits>

void AddCash(std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(GameState.Cash) + amount;
    GameState.Cash = static_cast<i32>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}
