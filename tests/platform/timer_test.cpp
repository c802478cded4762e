#include "platform/timer.h"
#include "probe_form.h"
#include "scoped_dialogs.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Timers, TickFromCreationWhileTheirWindowIsHiddenAndKeepTickingAfterAnError) {
    ScopedDialogs dialogs;
    ProbeForm profit("F_DOLAR", FormKind::Borderless);
    Timer timer(5);
    int ticks = 0;
    // The count rises before the throw, so only the first tick fails and reaching three proves the
    // timer survived it.
    timer.OnTimer = [&] {
        if (++ticks == 1) throw std::runtime_error("tick failed");
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    EXPECT_FALSE(profit.Visible());
    ASSERT_GE(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "tick failed");

    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
    Timer later(5, false);
    int laterTicks = 0;
    later.OnTimer = [&] { ++laterTicks; };
    QTest::qWait(30);
    EXPECT_EQ(laterTicks, 0);
    later.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return laterTicks >= 1; }, 5000));
}

// How far the next tick is from where the beat counted from origin puts it:
// 0 when the timer is on its beat.
int OffBeat(const Timer& timer, const QElapsedTimer& origin) {
    const int expected = timer.Interval() - static_cast<int>(origin.elapsed() % timer.Interval());
    const int off = std::abs(timer.RemainingMs() - expected);
    return std::min(off, timer.Interval() - off);
}

TEST(Timers, OfAHiddenWindowWakeNothingAndKeepTheirBeatWhenItShows) {
    ProbeForm window("F_BUY", FormKind::Borderless);
    QElapsedTimer created;
    created.start();
    Timer timer(window, 200);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    EXPECT_FALSE(timer.Waking());
    QTest::qWait(250);
    EXPECT_EQ(ticks, 0);

    // Shown between two beats: the first tick comes on the beat from creation.
    window.Show();
    ASSERT_TRUE(timer.Waking());
    EXPECT_LE(OffBeat(timer, created), 15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    EXPECT_LE(OffBeat(timer, created), 15);

    window.Hide();
    EXPECT_FALSE(timer.Waking());
    const int hiddenFrom = ticks;
    QTest::qWait(250);
    EXPECT_EQ(ticks, hiddenFrom);

    // Enabled again while hidden, the beat counts from then.
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    QElapsedTimer enabled;
    enabled.start();
    EXPECT_FALSE(timer.Waking());
    QTest::qWait(90);
    window.Show();
    ASSERT_TRUE(timer.Waking());
    EXPECT_LE(OffBeat(timer, enabled), 15);

    // Switched off, the timer does not wake even with its window shown.
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Waking());
}

// A handler that ran past several beats gets one tick for them all, and the
// next one keeps the beat.
TEST(Timers, ALateTickStandsForTheBeatsItMissedAndTheBeatHolds) {
    ProbeForm window("F_BAZA", FormKind::Borderless);
    window.Show();
    QElapsedTimer created;
    created.start();
    Timer timer(window, 40);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 1) QTest::qSleep(130);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    EXPECT_LE(OffBeat(timer, created), 15);
}

} // namespace
