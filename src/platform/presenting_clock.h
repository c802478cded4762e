// The windows' clock: before any wait it puts every changed back buffer on
// the screen, then it waits without handling input, which queues up.
#pragma once

#include "core/system_clock.h"

class PresentingClock : public SystemClock {
  public:
    // The time comes from base (not owned); tests give a FakeClock.
    explicit PresentingClock(SystemClock& base) : base_(base) {}
    std::uint32_t TickCount() override { return base_.TickCount(); }
    std::uint32_t TimeOfDayMs() override { return base_.TimeOfDayMs(); }
    std::uint64_t MonotonicMs() override { return base_.MonotonicMs(); }
    void Wait(std::uint32_t ms) override;

  private:
    SystemClock& base_;
};
