/*
 * Checks how a flight's time is split into legs, added to the clock and put into words, and where
 * the plane's picture starts, moves and ends. An intercepted flight has a first leg up to the
 * encounter and a second one that either goes on or turns back. The path tests follow the same
 * split, so the pieces of a broken flight must join without a jump.
 */
#include "campaign/flight_path.h"
#include "campaign/flight_time.h"
#include "core/game_reset.h"

#include <gtest/gtest.h>

TEST(FlightTime, EachLegChargesItsShareOfTheFlight) {
    struct Case {
        u8 airCheck;
        FlightLeg first, on, back;
    };
    // Each leg is a tag and its minutes. Sanctions halve the flight in whole numbers, 301 / 2 =
    // 150, so one minute is lost over both legs. The other two charge fixed times: 270 + 30 going
    // on, 270 + 270 turning back.
    const Case cases[] = {
        {SanctionsZoneInterception, {22, 150}, {32, 150}, {42, 150}},
        {WarZoneInterception, {23, 270}, {33, 30}, {43, 270}},
        {ClosedAirspaceInterception, {23, 270}, {33, 30}, {43, 270}},
    };
    EXPECT_EQ(FirstFlightLeg(0, 301), (FlightLeg{14, 301}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airCheck);
        EXPECT_EQ(FirstFlightLeg(c.airCheck, 301), c.first);
        EXPECT_EQ(SecondFlightLeg(c.airCheck, 301, false), c.on);
        EXPECT_EQ(SecondFlightLeg(c.airCheck, 301, true), c.back);
    }
}

TEST(FlightTime, ThePendingTimeAndLongFlightsReachTheClock) {
    ResetGameState();
    GameState.PendingDays = 50; // more minutes than one clock step takes
    GameState.PendingHours = 2;
    GameState.PendingMinutes = 5;
    EXPECT_EQ(PendingFlightMinutes(), 50u * 1440 + 125);
    GameState.Day = 1, GameState.Hour = 23, GameState.Minute = 0;
    AdvanceClockByMinutes(PendingFlightMinutes());
    // Day 1 at 23:00 plus 50 days is day 51 at 23:00; the other 125 minutes cross one more
    // midnight, to 01:05 on day 52.
    EXPECT_EQ(GameState.Day, 52);
    EXPECT_EQ(GameState.Hour, 1);
    EXPECT_EQ(GameState.Minute, 5);
    EXPECT_EQ(GameState.DaysPassed, 51);
}

TEST(FlightTime, TheJourneyScreenWordsTheTime) {
    // Parts that are zero are dropped, but the space after days or hours stays even when nothing
    // follows.
    EXPECT_EQ(FlightTimeText({1, 2, 30}), "1 Day 2 Hours 30 Min.");
    EXPECT_EQ(FlightTimeText({0, 3, 0}), "3 Hours ");
    EXPECT_EQ(FlightTimeText({0, 1, 1}), "1 Hour 1 Min.");
    EXPECT_EQ(FlightTimeText({2, 0, 0}), "2 Days ");
    EXPECT_EQ(FlightTimeText({0, 0, 0}), "");
}

TEST(FlightPath, AContinuedFlightEndsWhereAFullFlightEnds) {
    const int fullEnd = FlightStartX(NormalFlight, 4) + FlightStepPixels * FlightSteps(4);
    EXPECT_EQ(fullEnd, 320);
    for (u8 stage : {2, 3}) {
        SCOPED_TRACE(stage);
        const int steps = FlightMoveSteps(ContinuedFlight, stage);
        EXPECT_EQ(steps, stage == 2 ? 15 : 6);
        EXPECT_EQ(FlightStartX(ContinuedFlight, stage) + FlightStepPixels * steps, fullEnd);
        // The interception and the way back move the steps of their stage.
        EXPECT_EQ(FlightMoveSteps(InterceptedFlight, stage), FlightSteps(stage));
        EXPECT_EQ(FlightMoveSteps(ReturnFlight, stage), FlightSteps(stage));
    }
    // The way back starts where the interception left the plane.
    EXPECT_EQ(FlightStartX(ReturnFlight, 3), 20 + 240);
    EXPECT_EQ(FlightStartX(InterceptedFlight, 3), 20);
    // 0 and 5 lie just outside the stages and give no steps.
    EXPECT_EQ(FlightSteps(0), 0);
    EXPECT_EQ(FlightSteps(5), 0);
}

TEST(FlightPath, TheSpriteShowsTheEscortsAircraft) {
    ResetGameState();
    for (AgencyUnit& unit : AgencyUnits) unit = AgencyUnit{};
    auto add = [](int slot, u8 category, u8 subcategory, u8 stationCountry) {
        AgencyUnits[slot].TypeNumber = 100;
        AgencyUnits[slot].Category = category;
        AgencyUnits[slot].Subcategory = subcategory;
        AgencyUnits[slot].StationCountry = stationCountry;
    };
    add(0, 3, 2, 0); // slot 0 is the agency's own character, never counted
    add(1, 3, 2, 0);
    add(2, 3, 2, 0);
    add(3, 3, 1, 0);
    add(4, 3, 4, 0); // not shown
    add(5, 3, 2, 9); // at a station
    add(6, 2, 1, 0); // not an aircraft
    // Seven aircraft exceed the limit of the second count, which stops at 5.
    for (int slot = 10; slot < 17; ++slot) add(slot, 3, 3, 0);
    const EscortAircraft aircraft = CountEscortAircraft();
    EXPECT_EQ(aircraft, (EscortAircraft{2, 5}));
    // The file name ends in the two counts, one digit each; the way back uses the RAV pictures.
    EXPECT_EQ(FlightSpritePath(NormalFlight, {2, 1}), "\\SLI\\SCR\\LET\\AV21.BMP");
    EXPECT_EQ(FlightSpritePath(ContinuedFlight, aircraft), "\\SLI\\SCR\\LET\\AV25.BMP");
    EXPECT_EQ(FlightSpritePath(ReturnFlight, {0, 0}), "\\SLI\\SCR\\LET\\RAV00.BMP");
    EXPECT_EQ(EnemyPlanePath(3), "\\SLI\\SCR\\LET\\EN3.BMP");
}
