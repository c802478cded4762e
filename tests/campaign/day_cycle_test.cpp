#include "campaign/day_cycle.h"
#include "campaign/day_cycle_screens.h"
#include "campaign/enemy_movements.h"
#include "campaign_world_fixture.h"
#include "core/agency_profit.h"
#include "core/combat_setup.h"
#include "core/random_numbers.h"
#include "core/scenario_record.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr u8 Norway = 1, Sweden = 2, Finland = 3, Denmark = 4;

// Keeps what the cycle showed; a battle or the report may change the records
// as the real windows would.
struct RecordingScreens : DayCycleScreens {
    std::vector<std::string> calls;
    std::function<void()> onReport, onBattle;

    void ShowDailyReport(u8 days) override {
        // The call is recorded before the hook runs, so the list keeps the order in which the
        // cycle asked for the windows.
        calls.push_back("report " + std::to_string(days));
        if (onReport) onReport();
    }
    void ShowBattle() override {
        // CombatSetup is global and filled again for the next meeting, so its values are written
        // into the string at once.
        calls.push_back("battle " + std::to_string(CombatSetup.Event) + " group " +
                        std::to_string(CombatSetup.GroupNumber) + " at " + std::to_string(CombatSetup.Place));
        if (onBattle) onBattle();
    }
    void UpdateActionButtons() override { calls.push_back("buttons"); }
    void ShowMissionEnd() override { calls.push_back("end " + std::to_string(GameState.MissionResult)); }
};

class DayCycleTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        EnemyMovementLog.Fill(EnemyMoveEntry{});
        GameState.Day = 2;
        GameState.DeadlineDay = 100;
        GameState.CurrentCountry = Norway;
        GameState.MayActHere = 1;
        SetDayCycleScreens(&screens);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it; a pointer left registered
        // would dangle.
        SetDayCycleScreens(nullptr);
        CampaignWorldTest::TearDown();
    }

    static void Group(u8 g, u8 location) {
        EnemyGroup& group = EnemyGroups[g];
        group.Kind = 31;
        group.Boss = 21;
        group.Location = location;
        group.Aggressive = 1;
        group.Members[1] = {2, 5, 5, 1, 0};
    }
    // The day's moves as MoveEnemyGroups would leave them.
    static void Moves(std::initializer_list<EnemyMoveEntry> moves) {
        EnemyMovementLog.Fill(EnemyMoveEntry{});
        u8 n = 0;
        for (const EnemyMoveEntry& move : moves) {
            EnemyMovementLog[++n] = move;
            // The group is moved as well as logged, because a meeting also depends on where the
            // group stands now, not just on the log.
            EnemyGroups[move.Group].Location = move.To;
        }
        EnemyMovementLog[0].Group = n;
    }
    // The day's move of a group is drawn from the clock, after the day's
    // other draws: find where group 1 goes today by a day run beforehand, and
    // put the agency and a station there. Neither changes a draw before the
    // move, so the day replays it once the clock's moment starts afresh.
    u8 AgencyAndStationWhereTheGroupGoes() {
        GameState.MissionResult = 0;
        EnemyGroups.Fill(EnemyGroup{});
        Group(1, Denmark);
        const auto groups = EnemyGroups;
        const auto onBattle = screens.onBattle;
        // The hook is taken out for the rehearsal, since it would decide the mission before the
        // day under test has begun.
        screens.onBattle = nullptr;
        ForgetClockReadings();
        RunNewDay();
        const u8 to = EnemyMovementLog[1].To;
        ForgetClockReadings();
        screens.onBattle = onBattle;
        screens.calls.clear();
        // The rehearsal may have decided the mission or changed the groups. Both are put back, so
        // the real day starts with group 1 in Denmark again and makes the same draws.
        GameState.MissionResult = 0;
        EnemyGroups = groups;
        // On a second use within one test the country may already have its station from the first,
        // and PutStation would take another slot for it.
        if (Countries[to].AgencyStationSlot == 0) PutStation(to, 2);
        GameState.CurrentCountry = to;
        return to;
    }
    // Every station attack check of the day brings an encounter.
    static void StationsUnderThreat() { GameState.ThreatLevel = 10; }

    RecordingScreens screens;
};

using Calls = std::vector<std::string>;

TEST_F(DayCycleTest, ManyDaysPassedMakeOneCycle) {
    for (int c = 1; c <= MaxCountries; ++c) Countries[c].PriceModifier = 100;
    // News and price modifiers are filled with values the day cannot leave standing, so the checks
    // below show that they were renewed.
    for (WorldNewsEntry& entry : WorldNews) entry = {1, 9, 9, 9};
    Group(1, Denmark);
    GameState.DaysPassed = 3;
    RunNewDay();
    EXPECT_EQ(screens.calls, Calls{"report 3"});
    EXPECT_EQ(GameState.DaysPassed, 0);
    // A bound of 3 after three passed days shows that the modifier neither keeps its old 100 nor
    // grows with the number of days.
    for (int c = 1; c <= MaxCountries; ++c) EXPECT_LE(std::abs(Countries[c].PriceModifier), 3) << c;
    EXPECT_EQ(WorldNews[1], WorldNewsEntry{});
    ASSERT_EQ(EnemyMovementLog[0].Group, 1);
    EXPECT_EQ(EnemyMovementLog[1].From, Denmark);
    EXPECT_EQ(EnemyGroups[1].Location, EnemyMovementLog[1].To);
    EXPECT_EQ(GameState.MissionResult, 0);
}

TEST_F(DayCycleTest, AtMostOneStationIsAttackedADay) {
    PutStation(Denmark, 2);
    PutStation(Sweden, 3);
    StationsUnderThreat();
    GameState.DaysPassed = 1;
    RunNewDay();
    // Sweden comes first in country order.
    EXPECT_EQ(screens.calls, (Calls{"report 1", "battle 202 group 0 at 2"}));
}

TEST_F(DayCycleTest, AMissionDecidedRightAfterTheReportSeesNoBattle) {
    PutStation(Sweden, 3);
    // With this threat the station would be attacked on a normal day, so the missing battle shows
    // that the mission is checked between the report and the attacks.
    StationsUnderThreat();
    struct Case {
        const char* what;
        u8 goal;
        u16 day, deadline;
        u8 expected;
    };
    // Both rows put the day one past the deadline. The same lapse wins the profit mission, result
    // 1, and loses the search, result 255.
    const Case cases[] = {
        {"the profit period is over", GoalMakeProfit, 31, 30, 1},
        {"the target was not found in time", GoalFindAndDestroy, 11, 10, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screens.calls.clear();
        GameState.MissionResult = 0;
        GameState.MissionGoal = c.goal;
        GameState.GoalTarget = 21;
        GameState.Day = c.day;
        GameState.DeadlineDay = c.deadline;
        GameState.DaysPassed = 1;
        RunNewDay();
        EXPECT_EQ(screens.calls, (Calls{"report 1", "end " + std::to_string(c.expected)}));
    }
}

TEST_F(DayCycleTest, TheStationsProfitCreditedByTheReportCanWinTheMission) {
    PutStation(Sweden, 3);
    StationsUnderThreat();
    GameState.MissionGoal = GoalQuickProfit;
    GameState.GoalAmount = 1000;
    // The station counts in the profit; the report's credit makes up the rest.
    GameState.Cash = 0;
    // The profit is computed while the cash is zero, so it covers the station alone. The cash then
    // brings the total to 999,000, and the report's 2 x 500 lifts it to the 1,000,000 needed here.
    GameState.Cash = 1000000 - 1000 - ComputeProfit();
    screens.onReport = [] { GameState.Cash += 2 * 500; };
    GameState.DaysPassed = 2;
    RunNewDay();
    EXPECT_EQ(screens.calls, (Calls{"report 2", "end 1"}));
}

TEST_F(DayCycleTest, EveryGroupThatReachedAStationMeetsIt) {
    PutStation(Sweden, 2);
    PutStation(Finland, 1);
    // Group 1 was wiped out earlier in the mission; group 2 keeps its number.
    Group(2, Denmark);
    Group(3, Denmark);
    Group(4, Norway);
    // Group 4 enters Denmark, which has no station, and so meets nobody. The other two are met in
    // the order of the log.
    Moves({{2, Denmark, Sweden, 2, Sweden}, {4, Norway, Denmark, 0, 0}, {3, Denmark, Finland, 2, Finland}});
    // A mission lost at the first station stops none of the others.
    screens.onBattle = [] { GameState.MissionResult = 255; };
    RunStationThreats();
    EXPECT_EQ(screens.calls, (Calls{"battle 103 group 2 at 2", "battle 103 group 3 at 3"}));
    // The setup still holds the last battle, which shows that the slot is set anew for each
    // station.
    EXPECT_EQ(CombatSetup.StationSlot, Countries[Finland].AgencyStationSlot);
}

TEST_F(DayCycleTest, GroupsInTheAgencysCountryMeetItUntilItMustLeave) {
    Group(1, Denmark);
    Group(2, Sweden);
    Group(3, Finland);
    // The agency is in Norway, so groups 1 and 3 meet it while group 2, bound for Finland, does
    // not.
    Moves({{1, Denmark, Norway, 0, 0}, {2, Sweden, Finland, 0, 0}, {3, Finland, Norway, 0, 0}});
    RunLocalThreats();
    EXPECT_EQ(screens.calls, (Calls{"battle 303 group 1 at 1", "battle 303 group 3 at 1"}));

    screens.calls.clear();
    screens.onBattle = [] { GameState.EncounterOutcome = 101; };
    RunLocalThreats();
    // Outcome 101 after the first battle ends the round: the right to act is withdrawn, the
    // buttons are updated, and group 3 is no longer met.
    EXPECT_EQ(screens.calls, (Calls{"battle 303 group 1 at 1", "buttons"}));
    EXPECT_EQ(GameState.MayActHere, 0);
}

TEST_F(DayCycleTest, ADecidedMissionEndsTheMeetingsWithTheAgency) {
    Group(1, Denmark);
    Group(2, Sweden);
    Moves({{1, Denmark, Norway, 0, 0}, {2, Sweden, Norway, 0, 0}});
    for (u8 result : {1, 255}) {
        screens.calls.clear();
        GameState.MissionResult = 0;
        // The hook sets both a result and outcome 101. The result takes precedence: the round
        // stops, but the buttons are not updated and the right to act stays.
        screens.onBattle = [result] {
            GameState.MissionResult = result;
            GameState.EncounterOutcome = 101;
        };
        RunLocalThreats();
        EXPECT_EQ(screens.calls, Calls{"battle 303 group 1 at 1"}) << int(result);
        EXPECT_EQ(GameState.MayActHere, 1);
    }
}

TEST_F(DayCycleTest, AGroupGoneSinceItsMoveIsNotMet) {
    PutStation(Norway, 2);
    Group(1, Denmark);
    Group(2, Denmark);
    Moves({{1, Denmark, Norway, 2, Norway}, {2, Denmark, Norway, 2, Norway}});
    // The station's battle wipes group 1 out and lets group 2 go elsewhere.
    screens.onBattle = [] {
        const u8 g = CombatSetup.GroupNumber;
        if (g == 1) EnemyGroups[1] = EnemyGroup{};
        if (g == 2) EnemyGroups[2].Location = Finland;
    };
    RunStationThreats();
    RunLocalThreats();
    // The agency is in Norway too, so both groups would meet it next. The log still names them,
    // but one is now empty and the other stands in Finland, so neither appears with event 303.
    EXPECT_EQ(screens.calls, (Calls{"battle 103 group 1 at 1", "battle 103 group 2 at 1"}));
}

TEST_F(DayCycleTest, AMissionLostAtAStationStillLetsTheGroupMeetTheAgencyButAWonOneDoesNot) {
    struct Case {
        u8 result;
        Calls expected;
    };
    const Case cases[] = {
        {255, {"battle 103", "battle 303", "end 255"}},
        {1, {"battle 103", "end 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.result));
        const u8 to = AgencyAndStationWhereTheGroupGoes();
        screens.onBattle = [&c] {
            // Only the station's battle decides the mission; the later meeting with the agency
            // leaves the result alone.
            if (CombatSetup.Event == 103) GameState.MissionResult = c.result;
        };
        GameState.DaysPassed = 1;
        RunNewDay();
        Calls meetings;
        const std::string group = " group 1 at " + std::to_string(to);
        // The day also brings the report and perhaps other calls, so only group 1's meetings in
        // this country, shortened to their event, and the mission's end are compared.
        for (const std::string& call : screens.calls) {
            const std::size_t at = call.find(group);
            if (at != std::string::npos) meetings.push_back(call.substr(0, at));
            if (call.rfind("end", 0) == 0) meetings.push_back(call);
        }
        EXPECT_EQ(meetings, c.expected);
    }
}

TEST_F(DayCycleTest, WithoutWindowsTheCycleRunsSilently) {
    SetDayCycleScreens(nullptr);
    PutStation(Sweden, 3);
    StationsUnderThreat();
    GameState.DaysPassed = 1;
    RunNewDay();
    // The attack is still prepared without a window to show it, and the recorder, no longer
    // registered, hears nothing.
    EXPECT_EQ(CombatSetup.Event, 202);
    EXPECT_TRUE(screens.calls.empty());
}

} // namespace
