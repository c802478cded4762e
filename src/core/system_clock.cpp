#include "core/system_clock.h"

#include "core/random_numbers.h"

#include <chrono>
#include <thread>

namespace {

class RealClock : public SystemClock {
  public:
    std::uint32_t TickCount() override { return static_cast<std::uint32_t>(MonotonicMs()); }
    std::uint32_t TimeOfDayMs() override {
        using namespace std::chrono;
        const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return static_cast<std::uint32_t>(now % 86400000);
    }
    std::uint64_t MonotonicMs() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    // One sleep to the end of the wait, on the whole millisecond the wait
    // ends at; the thread sleeps again only when woken early.
    void Wait(std::uint32_t ms) override {
        using namespace std::chrono;
        const steady_clock::time_point end{milliseconds(MonotonicMs() + ms)};
        while (steady_clock::now() < end) std::this_thread::sleep_until(end);
    }
};

RealClock realClock;
SystemClock* current = &realClock;

} // namespace

SystemClock& Clock() {
    return *current;
}

void SetClock(SystemClock* clock) {
    current = clock ? clock : &realClock;
    // The readings of the old clock say nothing about the new one's.
    ForgetClockReadings();
}
