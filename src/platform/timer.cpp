/*
 * Runs OnTimer on a fixed grid of beats, start_ plus multiples of interval_, with a single-shot
 * QTimer armed anew for each beat. Restart moves the grid's origin, Arm picks the next beat and
 * Tick arms it before running the handler. With an owner form the timer sleeps while the form is
 * hidden, then rejoins the grid.
 */
#include "platform/timer.h"

#include "platform/error_reports.h"
#include "platform/form.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>

namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Tells the timer when its window is shown or hidden.
class OwnerWatch : public QObject {
  public:
    explicit OwnerWatch(std::function<void()> changed) : changed_(std::move(changed)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) changed_();
        return false;
    }

  private:
    std::function<void()> changed_;
};

} // namespace

Timer::Timer(int interval, bool enabled)
    : timer_(std::make_unique<QTimer>()), interval_(interval), enabled_(enabled) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
    Restart();
}

Timer::Timer(const Form& owner, int interval, bool enabled) : Timer(interval, enabled) {
    owner_ = &owner;
    ownerWatch_ = std::make_unique<OwnerWatch>([this] { Arm(NowMs()); });
    owner.Surface()->installEventFilter(ownerWatch_.get());
    // The delegated constructor armed without an owner; arming again stops the timer if the form
    // is hidden.
    Arm(NowMs());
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

bool Timer::Waking() const {
    return timer_->isActive();
}

int Timer::RemainingMs() const {
    return timer_->remainingTime();
}

bool Timer::OwnerShown() const {
    return !owner_ || owner_->Visible();
}

void Timer::Restart() {
    start_ = NowMs();
    Arm(start_);
}

void Timer::Arm(std::int64_t after) {
    timer_->stop();
    if (!enabled_ || interval_ <= 0 || !OwnerShown()) return;
    // Picks the first beat strictly later than after: with start_ 1000 and interval_ 100, 1250
    // gives 3 beats and due_ 1300, while 1300 itself gives 1400.
    const std::int64_t beats = after < start_ ? 0 : (after - start_) / interval_ + 1;
    due_ = start_ + beats * interval_;
    timer_->start(static_cast<int>(std::max<std::int64_t>(due_ - NowMs(), 0)));
}

void Timer::Tick() {
    // A tick that came late, after a long handler or a wait, stands for every
    // beat it missed; the next one keeps the beat.
    const std::int64_t ticked = std::max(due_, NowMs());
    // Arming comes first so that SetInterval or SetEnabled called inside OnTimer has the last
    // word.
    Arm(ticked);
    if (enabled_ && OwnerShown()) RunHandler(OnTimer);
}
