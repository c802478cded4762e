#include "core/system_clock.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

long VoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// A wait sleeps through to its end instead of waking again and again to look
// at the clock, and it still ends no earlier than asked.
TEST(RealClock, AWaitSleepsOnceToItsEnd) {
    SetClock(nullptr);
    SystemClock& clock = Clock();
    for (std::uint32_t ms : {1u, 20u, 60u}) {
        const std::uint64_t start = clock.MonotonicMs();
        const long before = VoluntarySwitches();
        clock.Wait(ms);
        const long wakeups = VoluntarySwitches() - before;
        EXPECT_GE(clock.MonotonicMs(), start + ms) << ms;
        EXPECT_LE(wakeups, 3) << ms;
    }
}

} // namespace
