/*
 * Lets real timers run under Qt's event loop and counts their ticks, with recording dialogs
 * catching the error message. Waits are bounded by a timeout, so a dead timer fails the test
 * instead of hanging it.
 */
#include "platform/timer.h"
#include "probe_form.h"
#include "scoped_dialogs.h"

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

} // namespace
