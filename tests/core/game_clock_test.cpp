/*
 * Checks the game calendar, travel times, the clock text and the real-time delay. AddGameTime and
 * FormatClock work on the global GameState, so each test sets the fields it depends on first;
 * Delay is measured through a fake clock that adds up the waiting asked of it.
 */
#include "core/game_clock.h"
#include "core/system_clock.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    u16 day;
    u8 hour, minute;
    u16 addMinutes;
    u16 wantDay;
    u8 wantHour, wantMinute, wantDaysPassed;
};

TEST(AddGameTime, CarriesMinutesHoursAndDays) {
    const ClockCase cases[] = {
        {3, 10, 30, 1440, 4, 10, 30, 1}, {1, 23, 45, 90, 2, 1, 15, 1}, {1, 23, 58, 5, 2, 0, 3, 1},
        {1, 0, 0, 0, 1, 0, 0, 0},        {5, 12, 0, 5, 5, 12, 5, 0},   {1, 0, 0, 65535, 46, 12, 15, 45},
        {1, 22, 59, 2941, 4, 0, 0, 3},
    };
    for (const ClockCase& c : cases) {
        GameState.Day = c.day;
        GameState.Hour = c.hour;
        GameState.Minute = c.minute;
        AddGameTime(0, 0, c.addMinutes);
        EXPECT_EQ(GameState.Day, c.wantDay) << c.addMinutes;
        EXPECT_EQ(GameState.Hour, c.wantHour) << c.addMinutes;
        EXPECT_EQ(GameState.Minute, c.wantMinute) << c.addMinutes;
        EXPECT_EQ(GameState.DaysPassed, c.wantDaysPassed) << c.addMinutes;
    }
}

TEST(AddGameTime, DaysAndHoursArguments) {
    GameState.Day = 2;
    GameState.Hour = 20;
    GameState.Minute = 0;
    // 20:00 plus 5 hours passes midnight, so the 3 days asked for become 4.
    AddGameTime(3, 5, 0);
    EXPECT_EQ(GameState.Day, 6);
    EXPECT_EQ(GameState.Hour, 1);
    EXPECT_EQ(GameState.DaysPassed, 4);
}

TEST(ComputeTravelTime, SplitsMinutesIntoDaysHoursMinutes) {
    // Minutes are distance * 60 / speed: 3200 * 60 / 400 = 480, which is 8 hours.
    EXPECT_EQ(ComputeTravelTime(3200, 400), (TravelTime{0, 8, 0}));
    EXPECT_EQ(ComputeTravelTime(32000, 200), (TravelTime{6, 16, 0}));
    EXPECT_EQ(ComputeTravelTime(0, 300), (TravelTime{0, 0, 0}));
    // Fractions are dropped: 24.68 minutes become 24.
    EXPECT_EQ(ComputeTravelTime(1234, 3000), (TravelTime{0, 0, 24}));
    // The minutes are kept to 16 bits: 65535 * 60 / 50 = 78642 -> 13106.
    EXPECT_EQ(ComputeTravelTime(65535, 50), (TravelTime{9, 2, 26}));
}

TEST(FormatClock, TwoDigitsEach) {
    GameState.Hour = 7;
    GameState.Minute = 5;
    EXPECT_EQ(FormatClock(), "07:05");
    GameState.Hour = 0;
    GameState.Minute = 0;
    EXPECT_EQ(FormatClock(), "00:00");
    GameState.Hour = 23;
    GameState.Minute = 59;
    EXPECT_EQ(FormatClock(), "23:59");
}

TEST(Delay, WaitsFifteenMillisecondsLessOnTheClock) {
    FakeClock fake;
    SetClock(&fake);
    Delay(0);
    Delay(15);
    Delay(-5);
    EXPECT_EQ(fake.waited, 0u);
    // The waits add up in the fake: 1, then 5 more, then 985 more.
    Delay(16);
    EXPECT_EQ(fake.waited, 1u);
    Delay(20);
    EXPECT_EQ(fake.waited, 6u);
    Delay(1000);
    EXPECT_EQ(fake.waited, 991u);
    SetClock(nullptr);
}

} // namespace
