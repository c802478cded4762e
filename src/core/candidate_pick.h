// The draw shared by the catalogue pickers: one of a list of candidate
// catalogue numbers, uniformly, from generators started from the clock.
#pragma once

#include "core/game_records.h"

#include <vector>

// Starts the runtime generator from the clock, seeds the game's generator
// with runtime Random(500) + the tick count, and returns one candidate; 0 for
// an empty list.
u16 PickCandidate(const std::vector<u16>& candidates);
