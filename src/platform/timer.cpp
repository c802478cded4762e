/*
 * Runs OnTimer from a Qt timer that is stopped and started afresh when the interval is set or the
 * enabled state changes, which drops the time already waited.
 */
#include "platform/timer.h"

#include "platform/error_reports.h"

#include <QTimer>

Timer::Timer(int interval, bool enabled)
    : timer_(std::make_unique<QTimer>()), interval_(interval), enabled_(enabled) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (enabled_) RunHandler(OnTimer);
    });
    Restart();
}

Timer::~Timer() = default;

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    timer_->stop();
    // An interval of zero or less keeps the timer stopped; Qt would fire a zero interval
    // continuously.
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}
