// The search and the draw shared by the catalogue pickers: the first
// catalogue types that pass a test, and one of them drawn uniformly from
// generators started from the clock.
#pragma once

#include "core/unit_type.h"

#include <cstddef>
#include <functional>
#include <vector>

// Catalogue numbers from `first` to the highest in use, in number order, of
// the existing types that pass the test; at most `most` of them.
std::vector<u16> CollectCandidates(int first, std::size_t most,
                                   const std::function<bool(const UnitType&)>& suits);

// Starts the runtime generator from the clock, seeds the game's generator
// with runtime Random(500) + the tick count, and returns one candidate; 0 for
// an empty list.
u16 PickCandidate(const std::vector<u16>& candidates);
