// A window's timer: ticks every Interval milliseconds while Enabled, from the
// moment it is created, whether its window is visible or not. A tick is an
// ordinary message and never interrupts a running handler.
#pragma once

#include <functional>
#include <memory>

class QTimer;

class Timer {
  public:
    explicit Timer(int interval = 1000, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling starts a new interval.
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

  private:
    void Restart();
    std::unique_ptr<QTimer> timer_;
    int interval_;
    bool enabled_;
};
