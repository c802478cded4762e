// The game's two random generators.
//
// Decisions seed from the clock right before they draw, and the game makes
// many of them within one millisecond. So that such draws stay independent,
// a seed taken while the clock still shows the reading the running sequence
// started from does not start it again: the draws go on from that sequence.
// A seed on a new reading starts as the decision's own formula says.
// SeedRandom with a given seed always gives that seed's sequence, and the
// next seed from the clock then starts anew.
#pragma once

#include <cstdint>

// The game's own multiply-with-carry generator of order 4.
void SeedRandom(std::uint32_t seed);
// Seeds with the tick count plus the decision's own terms, unless the tick
// count has not moved since the last such seed (see above).
void SeedRandomFromClock(std::uint32_t terms);
// A real in [0, 1).
double RandomFloat();
// min..max-1 (max excluded); min when max = min.
std::int32_t RandomInt(std::int32_t min, std::int32_t max);

// The runtime's linear congruential generator, started from the time of day
// unless that has not moved since it last started (see above).
void Randomize();
// 0..n-1; 0 for n <= 0.
std::int32_t Random(std::int32_t n);

// Lets the next clock-seeded draws of both generators start from the clock
// again, as if it had moved on: a moment then replays as it first did.
void ForgetClockReadings();
