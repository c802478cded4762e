// The game's two random generators. Every decision reseeds right before it
// draws, so a sequence depends only on the seed it was given.
#pragma once

#include <cstdint>

// The game's own multiply-with-carry generator of order 4.
void SeedRandom(std::uint32_t seed);
// A real in [0, 1).
double RandomFloat();
// min..max-1 (max excluded); min when max = min.
std::int32_t RandomInt(std::int32_t min, std::int32_t max);

// The runtime's linear congruential generator, started from the time of day.
void Randomize();
// 0..n-1; 0 for n <= 0.
std::int32_t Random(std::int32_t n);
