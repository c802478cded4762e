// A window's timer: ticks every Interval milliseconds while Enabled, counted
// from the moment it is created or enabled. A tick is an ordinary message and
// never interrupts a running handler. A timer given its window reaches its
// handler only while that window is shown: every handler finds nothing to do
// on a hidden window, so meanwhile the timer does not wake the program, and
// once the window shows it ticks again on its old beat.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Form;
class QObject;
class QTimer;

class Timer {
  public:
    explicit Timer(int interval = 1000, bool enabled = true);
    Timer(const Form& owner, int interval, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling starts a new interval.
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // Whether a next tick is due to wake the program, and in how many
    // milliseconds (-1 when none is).
    bool Waking() const;
    int RemainingMs() const;

  private:
    void Restart();
    // Sets the next tick at the first beat after the given time, or none
    // while the timer is off or its window hidden.
    void Arm(std::int64_t after);
    void Tick();
    bool OwnerShown() const;

    std::unique_ptr<QTimer> timer_;
    std::unique_ptr<QObject> ownerWatch_;
    const Form* owner_ = nullptr;
    int interval_;
    bool enabled_;
    std::int64_t start_ = 0; // the beat's origin, steady milliseconds
    std::int64_t due_ = 0;   // the tick set last
};
