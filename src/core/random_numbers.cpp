#include "core/random_numbers.h"

#include "core/system_clock.h"

#include <initializer_list>

namespace {

struct MultiplyWithCarry {
    std::uint32_t x0 = 0, x1 = 0, x2 = 0, x3 = 0, c = 0;
};
MultiplyWithCarry state;
std::uint32_t runtimeSeed = 0;

// The clock reading a generator's running sequence started from.
struct ClockRun {
    bool running = false;
    std::uint32_t reading = 0;
};
ClockRun gameRun, runtimeRun;

// True when the clock still shows the reading of the running sequence;
// otherwise a new sequence starts from this reading.
bool GoesOn(ClockRun& run, std::uint32_t reading) {
    if (run.running && run.reading == reading) return true;
    run = {true, reading};
    return false;
}

std::uint32_t XorShift(std::uint32_t s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Seeds and warms up the game's generator.
void StartSequence(std::uint32_t seed) {
    std::uint32_t s = seed == 0 ? 0xFFFFFFFFu : seed;
    for (std::uint32_t* word : {&state.x0, &state.x1, &state.x2, &state.x3, &state.c}) {
        s = XorShift(s);
        *word = s;
    }
    for (int i = 0; i < 19; ++i) RandomFloat();
}

} // namespace

void SeedRandom(std::uint32_t seed) {
    gameRun.running = false;
    StartSequence(seed);
}

void SeedRandomFromClock(std::uint32_t terms) {
    const std::uint32_t ticks = Clock().TickCount();
    if (!GoesOn(gameRun, ticks)) StartSequence(ticks + terms);
}

double RandomFloat() {
    const std::uint64_t sum = std::uint64_t(2111111111u) * state.x3 + std::uint64_t(1492u) * state.x2 +
                              std::uint64_t(1776u) * state.x1 + std::uint64_t(5115u) * state.x0 + state.c;
    state.x3 = state.x2;
    state.x2 = state.x1;
    state.x1 = state.x0;
    state.x0 = static_cast<std::uint32_t>(sum);
    state.c = static_cast<std::uint32_t>(sum >> 32);
    return state.x0 * (1.0 / 4294967296.0);
}

std::int32_t RandomInt(std::int32_t min, std::int32_t max) {
    // The product is taken in extended precision, as the game always did, so
    // that the truncation lands on the same integer.
    const long double product =
        static_cast<long double>(RandomFloat()) * (static_cast<long double>(max) - min);
    return static_cast<std::int32_t>(min + static_cast<long long>(product));
}

void Randomize() {
    const std::uint32_t now = Clock().TimeOfDayMs();
    if (!GoesOn(runtimeRun, now)) runtimeSeed = now;
}

std::int32_t Random(std::int32_t n) {
    runtimeSeed = runtimeSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((std::uint64_t(runtimeSeed) * std::uint32_t(n)) >> 32);
}

void ForgetClockReadings() {
    gameRun.running = false;
    runtimeRun.running = false;
}
