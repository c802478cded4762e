// The clocks the game reads: the tick count and the time of day seed the
// random draws, the monotonic clock times the pauses. Tests install a fake.
#pragma once

#include <cstdint>

class SystemClock {
  public:
    virtual ~SystemClock() = default;
    // Milliseconds since the system started (wraps at 2^32).
    virtual std::uint32_t TickCount() = 0;
    // Milliseconds since midnight, universal time.
    virtual std::uint32_t TimeOfDayMs() = 0;
    // Milliseconds on a clock that never goes back.
    virtual std::uint64_t MonotonicMs() = 0;
    // Blocks for the given milliseconds. The windows' clock first puts the
    // drawn pictures on the screen and holds user input back meanwhile.
    virtual void Wait(std::uint32_t ms) = 0;
};

// The clock in use; the real one unless a test or the windows installed another.
SystemClock& Clock();
// Installs a clock (not owned); nullptr brings back the real one.
void SetClock(SystemClock* clock);

// A clock that moves only when told to, or when something waits on it.
class FakeClock : public SystemClock {
  public:
    std::uint32_t ticks = 1000;
    std::uint32_t timeOfDay = 12 * 3600 * 1000;
    std::uint64_t monotonic = 0;
    std::uint64_t waited = 0;

    std::uint32_t TickCount() override { return ticks; }
    std::uint32_t TimeOfDayMs() override { return timeOfDay; }
    std::uint64_t MonotonicMs() override { return monotonic; }
    void Wait(std::uint32_t ms) override {
        Advance(ms);
        waited += ms;
    }
    void Advance(std::uint32_t ms) {
        ticks += ms;
        timeOfDay = static_cast<std::uint32_t>((timeOfDay + static_cast<std::uint64_t>(ms)) % 86400000u);
        monotonic += ms;
    }
};
