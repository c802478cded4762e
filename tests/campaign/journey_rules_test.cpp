#include "campaign/daily_report_rules.h"
#include "campaign/day_cycle_screens.h"
#include "campaign/flight_time.h"
#include "campaign/journey_rules.h"
#include "campaign/journey_screens.h"
#include "campaign_world_fixture.h"
#include "combat/encounter_chances.h"
#include "core/combat_setup.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"
#include "frontend/save_game.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr u8 France = 5, Russia = 26, China = 83;
constexpr u8 Norway = 1, Sweden = 2, Denmark = 4;
constexpr u8 Sanctions = 2, War = 5;
// A meeting with a group of kind 31 (event 44 becomes 300 + the kind's tens).
constexpr u16 GroupMeeting = 303;

using Calls = std::vector<std::string>;

// The daily reports among the calls: one for each day cycle.
Calls Reports(const Calls& calls) {
    Calls reports;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(reports),
                 [](const std::string& call) { return call.starts_with("report"); });
    return reports;
}

// Keeps what the journey showed; a battle may change the records as the
// battle window would.
struct RecordingJourney : DayCycleScreens, JourneyScreens {
    Calls calls;
    std::function<void()> onBattle;
    std::function<void(u8)> onReport;
    std::vector<u8> mapReadyDuringFlights;

    void ShowFlight(u8 tag) override {
        calls.push_back("flight " + std::to_string(tag));
        mapReadyDuringFlights.push_back(MapReady);
    }
    void ShowClock() override { calls.push_back("clock"); }
    void ProcessPendingMessages() override {
        calls.push_back("messages, map ready " + std::to_string(MapReady));
    }
    void ShowArrival() override { calls.push_back("arrival in " + std::to_string(GameState.CurrentCountry)); }
    void ShowDailyReport(u8 days) override {
        calls.push_back("report " + std::to_string(days));
        if (onReport) onReport(days);
    }
    void ShowBattle() override {
        calls.push_back("battle " + std::to_string(CombatSetup.Event) + " group " +
                        std::to_string(CombatSetup.GroupNumber));
        if (onBattle) onBattle();
    }
    void UpdateActionButtons() override {
        calls.push_back("buttons " + std::to_string(GameState.MayActHere));
    }
    void ShowMissionEnd() override { calls.push_back("end " + std::to_string(GameState.MissionResult)); }
};

class JourneyTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        EnemyMovementLog.Fill(EnemyMoveEntry{});
        for (int c = 1; c <= MaxCountries; ++c) {
            Countries[c].Status = 0;
            Countries[c].Attitude = 100; // allies never intercept the agency
        }
        GameState.ThreatLevel = 0;
        GameState.CurrentCountry = Norway;
        GameState.Day = 5;
        DayOfLastCycle = 5;
        GameState.Hour = 10;
        GameState.Minute = 0;
        GameState.DeadlineDay = 200;
        GameState.MayActHere = 0;
        SetDayCycleScreens(&shown);
        SetJourneyScreens(&shown);
    }
    void TearDown() override {
        SetDayCycleScreens(nullptr);
        SetJourneyScreens(nullptr);
        MapReady = 1;
        CampaignWorldTest::TearDown();
    }

    static void FlightTime(u8 days, u8 hours, u8 minutes) {
        GameState.PendingDays = days;
        GameState.PendingHours = hours;
        GameState.PendingMinutes = minutes;
    }
    // Counts from day 0, so the difference of two readings is right across midnight as well.
    static int ClockMinutes() { return (GameState.Day * 24 + GameState.Hour) * 60 + GameState.Minute; }
    // Every check of the journey brings an encounter: an interception in the
    // air and the army at the landing.
    static void HostileSkies() { GameState.ThreatLevel = 10; }
    // Moves the tick count until nobody waits at the landing in the country
    // at the clock time the flight will arrive.
    void QuietLandingAfter(u8 country, u32 flightMinutes) {
        // The landing check is tried at the arrival time, so the clock is moved forward for the
        // search and the whole record put back after it. The tick count found is kept. Call this
        // once the starting hour is set, with the same minutes the flight will charge.
        const GameStateRecord before = GameState;
        AdvanceClockByMinutes(flightMinutes);
        while (PossibleLanding(country)) clock.ticks += 1;
        GameState = before;
    }
    static bool PossibleLanding(u8 country) {
        // The country is given as both start and destination, as the agency has already arrived
        // when the landing is checked.
        return CheckPossibleAttack(LandingCheck, country, country) != 0;
    }
    static void ActiveGroup(u8 g, u8 location) {
        EnemyGroups[g].Kind = 31;
        EnemyGroups[g].Boss = 21;
        EnemyGroups[g].Location = location;
        EnemyGroups[g].Members[1] = {2, 5, 5, 1, 0};
    }

    RecordingJourney shown;
};

} // namespace

TEST_F(JourneyTest, RussiaMeetsEuropeFromItsWesternPoint) {
    Countries[Russia].WorldX = 500, Countries[Russia].WorldY = 100;
    Countries[France].WorldX = 408 + 30, Countries[France].WorldY = 151 + 40;
    Countries[China].WorldX = 500 + 60, Countries[China].WorldY = 100 + 80;
    ASSERT_EQ(Countries[France].Region, 1);
    ASSERT_NE(Countries[China].Region, 1);
    // Europe is measured from Russia's western point at (408, 151): 30 and 40 pixels give 50, at
    // 32 miles each. China is measured from Russia's normal point, where 60 and 80 give 100. The
    // result is the same in both directions.
    EXPECT_EQ(CountryDistance(Russia, France), 50 * 32);
    EXPECT_EQ(CountryDistance(France, Russia), 50 * 32);
    EXPECT_EQ(CountryDistance(Russia, China), 100 * 32);
    EXPECT_EQ(CountryDistance(China, Russia), 100 * 32);
    EXPECT_EQ(CountryDistance(France, France), 0);
    // The root is rounded before it becomes miles: 1 and 1 pixel give 1.414..., so 32.
    Countries[China].WorldX = Countries[France].WorldX + 1;
    Countries[China].WorldY = Countries[France].WorldY + 1;
    EXPECT_EQ(CountryDistance(France, China), 32);
}

TEST_F(JourneyTest, AFlightWithoutInterceptionChargesItsTimeAndArrives) {
    FlightTime(0, 1, 30);
    // 90 is the pending time of one hour and thirty minutes; another value would search at the
    // wrong arrival time.
    QuietLandingAfter(Sweden, 90);
    GameState.EncounterOutcome = 100; // left over from an earlier battle
    MapReady = 1;
    const int before = ClockMinutes();
    TravelToCountry(Sweden);
    // The map is marked as not ready from the flight until the messages are handled, and is ready
    // again when the journey is over.
    EXPECT_EQ(shown.calls,
              (Calls{"buttons 1", "flight 14", "clock", "messages, map ready 0", "arrival in 2"}));
    EXPECT_EQ(ClockMinutes(), before + 90);
    EXPECT_EQ(shown.mapReadyDuringFlights, std::vector<u8>{0});
    EXPECT_EQ(MapReady, 1);
    EXPECT_EQ(GameState.CurrentCountry, Sweden);
    EXPECT_EQ(GameState.EncounterOutcome, 0);
    EXPECT_EQ(GameState.MayActHere, 1);
    EXPECT_GT(CountryMarket[0].Number, 0) << "the new country's market";
}

TEST_F(JourneyTest, AnInterceptionChargesBothLegsOnOrBack) {
    HostileSkies();
    FlightTime(0, 5, 1); // 301 minutes
    struct Case {
        const char* what;
        u8 status;
        u8 outcome;
        Calls calls;
        int charged;
        u8 country;
    };
    // Sanctions charge half the flight twice, 150 + 150 = 300 of 301 minutes. A war zone passed
    // charges 270 + 30 = 300, and turning back from closed airspace 270 + 270 = 540. Going on
    // leads to the landing and the army there; turning back shows no arrival and leaves the agency
    // in Norway.
    const Case cases[] = {
        {"sanctions, on",
         Sanctions,
         0,
         {"buttons 1", "flight 22", "clock", "battle 52 group 0", "flight 32", "clock",
          "messages, map ready 0", "arrival in 2", "battle 31 group 0"},
         300,
         Sweden},
        {"sanctions, back",
         Sanctions,
         100,
         {"buttons 1", "flight 22", "clock", "battle 52 group 0", "flight 42", "clock",
          "messages, map ready 0"},
         300,
         Norway},
        {"war zone, on",
         War,
         0,
         {"buttons 1", "flight 23", "clock", "battle 53 group 0", "flight 33", "clock",
          "messages, map ready 0", "arrival in 2", "battle 31 group 0"},
         300,
         Sweden},
        {"closed airspace, back",
         0,
         100,
         {"buttons 1", "flight 23", "clock", "battle 54 group 0", "flight 43", "clock",
          "messages, map ready 0"},
         540,
         Norway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.calls.clear();
        GameState.CurrentCountry = Norway;
        // The pending time is not set again, since it outlasts a journey, but the clock is. From
        // 10:00 even 540 minutes end at 19:00, so no day cycle mixes into the calls.
        GameState.Day = 5, GameState.Hour = 10, GameState.Minute = 0;
        Countries[Sweden].Status = c.status;
        Countries[Sweden].StatusPartner = c.status == War ? Norway : 0;
        const u8 outcome = c.outcome;
        shown.onBattle = [outcome] { GameState.EncounterOutcome = outcome; };
        const int before = ClockMinutes();
        TravelToCountry(Sweden);
        EXPECT_EQ(shown.calls, c.calls);
        EXPECT_EQ(ClockMinutes() - before, c.charged);
        EXPECT_EQ(GameState.CurrentCountry, c.country);
    }
}

TEST_F(JourneyTest, AMissionLostInTheAirEndsTheJourneyAtOnce) {
    HostileSkies();
    FlightTime(1, 0, 0); // the journey would cross midnight
    shown.onBattle = [] { GameState.MissionResult = 255; };
    TravelToCountry(Sweden);
    // Nothing follows the lost battle but the end screen: no second leg, no messages, and no daily
    // report although a full day was pending.
    EXPECT_EQ(shown.calls, (Calls{"buttons 1", "flight 23", "clock", "battle 54 group 0", "end 255"}));
    EXPECT_EQ(GameState.CurrentCountry, Norway);
}

TEST_F(JourneyTest, SentAwayAtTheLandingTheAgencyMeetsNoGroup) {
    HostileSkies();
    Countries[Sweden].Status = Sanctions;
    ActiveGroup(1, Sweden);
    FlightTime(0, 2, 0);
    // The outcome depends on the event: 0 lets the flight go on after the interception, and 101 at
    // the landing sends the agency away. A fixed 101 would not test the landing by itself.
    shown.onBattle = [] { GameState.EncounterOutcome = CombatSetup.Event == 31 ? 101 : 0; };
    TravelToCountry(Sweden);
    const Calls end(shown.calls.end() - 3, shown.calls.end());
    EXPECT_EQ(end, (Calls{"arrival in 2", "battle 31 group 0", "buttons 0"}));
    EXPECT_EQ(GameState.MayActHere, 0);
}

TEST_F(JourneyTest, OnlyTheLowerNumberedGroupInTheDestinationIsMet) {
    FlightTime(0, 2, 0);
    QuietLandingAfter(Sweden, 120);
    // Group 7 is placed before group 3 to show that the number decides and not the order of
    // placing. Group 2 has a lower number still but stands in Norway.
    ActiveGroup(7, Sweden);
    ActiveGroup(3, Sweden);
    ActiveGroup(2, Norway);
    shown.onBattle = [] { GameState.EncounterOutcome = 101; };
    TravelToCountry(Sweden);
    EXPECT_EQ(shown.calls, (Calls{"buttons 1", "flight 14", "clock", "messages, map ready 0", "arrival in 2",
                                  "battle 303 group 3", "buttons 0"}));
}

TEST_F(JourneyTest, AMissionWonOnArrivalStillMeetsTheGroupThenEnds) {
    HostileSkies();
    ActiveGroup(4, Sweden);
    // The flight takes a full day, so a daily report would be due if the mission were not already
    // won.
    FlightTime(1, 0, 0);
    shown.onBattle = [] {
        if (CombatSetup.Event == 31) GameState.MissionResult = 1;
        if (CombatSetup.Event == GroupMeeting) GameState.EncounterOutcome = 101;
    };
    TravelToCountry(Sweden);
    const Calls end(shown.calls.end() - 4, shown.calls.end());
    // With the mission won the agency is not sent away, and no day cycle follows.
    EXPECT_EQ(end, (Calls{"arrival in 2", "battle 31 group 0", "battle 303 group 4", "end 1"}));
    EXPECT_EQ(GameState.MayActHere, 1);
}

TEST_F(JourneyTest, AJourneyAcrossMidnightsRunsOneDayCycle) {
    GameState.Hour = 23;
    FlightTime(2, 1, 0);
    QuietLandingAfter(Sweden, 2 * 1440 + 60);
    TravelToCountry(Sweden);
    EXPECT_EQ(shown.calls.back(), "report 3");
    EXPECT_EQ(std::count(shown.calls.begin(), shown.calls.end(), "report 3"), 1);
    // Day 5 at 23:00 plus two days and one hour is day 8 at 00:00. Three midnights are passed, yet
    // they are handled in one report of 3 days.
    EXPECT_EQ(GameState.Day, 8);
    EXPECT_EQ(GameState.Hour, 0);
    EXPECT_EQ(GameState.DaysPassed, 0) << "the cycle took the days";
}

TEST_F(JourneyTest, TurningBackOnALaterDayStillRunsTheDayCycle) {
    HostileSkies();
    GameState.Hour = 20;
    FlightTime(0, 5, 0);
    shown.onBattle = [] { GameState.EncounterOutcome = 100; };
    TravelToCountry(Sweden);
    // From 20:00 the first leg of 270 minutes already ends at 00:30, and the way back adds another
    // 270, to 05:00. One midnight gives a report of 1 day, although the agency is still in Norway.
    EXPECT_EQ(shown.calls.back(), "report 1");
    EXPECT_EQ(GameState.CurrentCountry, Norway);
}

// A country action's battle that runs past midnight, as its turns add their
// minutes: the day it ran into has had no cycle yet.
class MidnightInABattleTest : public JourneyTest {
  protected:
    void SetUp() override {
        JourneyTest::SetUp();
        GameState.Hour = 23, GameState.Minute = 30;
        for (int turn = 0; turn < 12; ++turn) AddGameTime(0, 0, 5);
        ASSERT_EQ(GameState.Day, 6);
        FlightTime(0, 1, 0); // the journeys stay within the day
        QuietLandingAfter(Sweden, 60);
    }
};

// The next journey runs that day's cycle though it crosses no midnight
// itself, and the stations' profit of the day is credited once: the journey
// after it counts nothing again.
TEST_F(MidnightInABattleTest, TheNextJourneyCreditsTheDaysProfitOnce) {
    PutStation(Denmark, 1);
    GameState.Cash = 0;
    shown.onReport = [](u8 days) { CreditStationProfit(days); };
    TravelToCountry(Sweden);
    EXPECT_EQ(Reports(shown.calls), Calls{"report 1"});
    EXPECT_EQ(GameState.Cash, DailyStationProfit());
    EXPECT_GT(GameState.Cash, 0);

    shown.calls.clear();
    QuietLandingAfter(Norway, 60);
    TravelToCountry(Norway);
    EXPECT_EQ(Reports(shown.calls), Calls{});
    EXPECT_EQ(GameState.Cash, DailyStationProfit());
}

// A deadline that passed at that midnight is checked at the next journey's end.
TEST_F(MidnightInABattleTest, TheNextJourneyChecksTheDeadlineThatPassed) {
    GameState.MissionGoal = GoalFindAndDestroy;
    GameState.DeadlineDay = 5;
    TravelToCountry(Sweden);
    const Calls end(shown.calls.end() - 2, shown.calls.end());
    EXPECT_EQ(end, (Calls{"report 1", "end 255"}));
}

// A load starts the count at the loaded day, whatever the game before it had
// cycled.
TEST_F(JourneyTest, ALoadedGameCountsItsDaysFromTheLoadedDay) {
    auto loaded = SavedGameRecords::Capture();
    loaded->GameState.Day = 40;
    loaded->Apply();
    FlightTime(0, 1, 0);
    QuietLandingAfter(Sweden, 60);
    TravelToCountry(Sweden);
    EXPECT_EQ(Reports(shown.calls), Calls{});
}

// A station attack of the day cycle that runs past midnight: that day gets its
// cycle at the next journey, once.
TEST_F(JourneyTest, AMidnightPassedInTheDayCyclesOwnBattleGetsTheNextCycle) {
    PutStation(Denmark, 2);
    HostileSkies(); // every check brings a battle: in the air, at the landing, at the station
    shown.onBattle = [] {
        if (CombatSetup.Event >= 200 && CombatSetup.Event < 300)
            AddGameTime(0, 0, 24 * 60); // a whole day's siege
    };
    GameState.Hour = 23;
    FlightTime(0, 1, 0);
    TravelToCountry(Sweden);
    ASSERT_EQ(Reports(shown.calls), Calls{"report 1"});
    ASSERT_EQ(GameState.Day, 7);

    shown.calls.clear();
    TravelToCountry(Norway);
    EXPECT_EQ(Reports(shown.calls), Calls{"report 1"});
}
