// The timers of the flight window, the start-up screen and the profit window
// while their windows are hidden, and the profit window's closing beat.
#include "../../platform/scoped_dialogs.h"
#include "campaign/windows/flight_window.h"
#include "campaign/windows/profit_window.h"
#include "frontend/windows/startup_window.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the ticks that reach a timer's handler, then runs it.
int* CountTicks(Timer& timer) {
    auto count = std::make_shared<int>(0);
    timer.OnTimer = [count, handler = timer.OnTimer] {
        ++*count;
        handler();
    };
    return count.get();
}

TEST(WindowTimers, OfHiddenWindowsReachNoHandlerAndWakeNothing) {
    TF_LET flight;
    TF0_KARA startup;
    TF_DOLAR profit;
    startup.Timer1.SetInterval(20);
    profit.Timer1.SetInterval(20);
    const int* flights = CountTicks(flight.Timer1);
    const int* startups = CountTicks(startup.Timer1);
    const int* profits = CountTicks(profit.Timer1);
    QTest::qWait(200);
    EXPECT_EQ(*flights, 0);
    EXPECT_EQ(*startups, 0);
    EXPECT_EQ(*profits, 0);
    EXPECT_FALSE(flight.Timer1.Waking());
    EXPECT_FALSE(startup.Timer1.Waking());
    EXPECT_FALSE(profit.Timer1.Waking());
}

// The profit window closes on the seven-second beat that counts from its
// creation, whenever it is shown.
TEST(WindowTimers, TheProfitWindowClosesOnTheBeatFromItsCreation) {
    ScopedDialogs dialogs;
    QElapsedTimer created;
    created.start();
    TF_DOLAR profit;
    QTest::qWait(120);
    profit.Show();
    ASSERT_TRUE(profit.Timer1.Waking());
    const int expected = 7000 - static_cast<int>(created.elapsed() % 7000);
    EXPECT_NEAR(profit.Timer1.RemainingMs(), expected, 15);
    profit.Hide();
    EXPECT_FALSE(profit.Timer1.Waking());
}

} // namespace
