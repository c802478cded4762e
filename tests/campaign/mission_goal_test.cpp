/*
 * Checks how CheckMissionGoal turns a reported event, the campaign date, the money and the
 * agency's possessions into GameState.MissionResult, which is 0 while undecided, 1 when won and
 * 255 when lost. Each test sets the goal fields in GameState, adds units or stations where the
 * goal needs them, then calls the check with the number of a destroyed unit (0 for none) and a
 * mode telling of a robbery or a coup. The last test reaches the same check through the hook the
 * battles report to, so it covers the start-up wiring as well.
 */
#include "../combat/combat_fixture.h"
#include "campaign/mission_goal.h"
#include "combat/mission_goal_hook.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"

namespace {

class MissionGoalTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The character in slot 0 keeps the agency from being without one; tests of that situation
        // clear the slot themselves.
        Own(0, TestCharacter);
        GameState.Day = 5;
        GameState.DeadlineDay = 30;
        GameState.CurrentCountry = 12;
    }
    // The amount depends on the kind: thousands of dollars for a quick profit, a number of
    // stations for a base. The target is likewise a unit number, a country or a station type.
    void Goal(u8 kind, u16 target, u16 amount) {
        GameState.MissionGoal = kind;
        GameState.GoalTarget = target;
        GameState.GoalAmount = amount;
    }
    void PutStation(u8 slot, u8 country, u8 type) {
        Stations[slot].Country = country;
        Stations[slot].Type = type;
    }
};

TEST_F(MissionGoalTest, EachGoalKindIsWonOnlyByItsOwnEvent) {
    struct Case {
        const char* what;
        u8 goal;
        u16 target, amount, day;
        i32 cash;
        u16 unit;
        u8 mode;
        u8 expected;
    };
    // The deadline is day 30 and that day still counts: find-and-destroy can be won on day 30 and
    // is lost on 31, while make-profit is still open on 30 and won on 31.
    const Case cases[] = {
        {"profit reached exactly", GoalQuickProfit, 0, 50, 5, 50000, 0, 0, 1},
        {"profit a dollar short", GoalQuickProfit, 0, 50, 5, 49999, 0, 0, 0},
        {"a loss is below a goal of nothing", GoalQuickProfit, 0, 0, 5, -5000, 0, 0, 0},
        {"quick profit has no deadline", GoalQuickProfit, 0, 50, 400, 0, 0, 0, 0},
        {"target destroyed", GoalFindAndDestroy, TestTank, 0, 5, 0, TestTank, 0, 1},
        {"another unit destroyed", GoalFindAndDestroy, TestTank, 0, 5, 0, TestSoldier, 0, 0},
        {"no unit is no target", GoalFindAndDestroy, 0, 0, 5, 0, 0, 0, 0},
        {"target not found in time", GoalFindAndDestroy, TestTank, 0, 31, 0, 0, 0, 255},
        {"target destroyed on the last day", GoalFindAndDestroy, TestTank, 0, 30, 0, TestTank, 0, 1},
        {"bank robbed in the target country", GoalRobBank, 12, 0, 5, 0, 0, GoalModeBankRobbed, 1},
        {"bank robbed elsewhere", GoalRobBank, 13, 0, 5, 0, 0, GoalModeBankRobbed, 0},
        {"coup is not a bank robbery", GoalRobBank, 12, 0, 5, 0, 0, GoalModeCoupWon, 0},
        {"coup in the target country", GoalOverthrowGovernment, 12, 0, 5, 0, 0, GoalModeCoupWon, 1},
        {"bank robbery is not a coup", GoalOverthrowGovernment, 12, 0, 5, 0, 0, GoalModeBankRobbed, 0},
        {"rescue is never won by the check", GoalFindAndRescue, 12, 0, 5, 0, TestTank, 1, 0},
        {"rescue runs out of time", GoalFindAndRescue, 12, 0, 31, 0, 0, 0, 255},
        {"make profit ends after its deadline", GoalMakeProfit, 0, 0, 31, 0, 0, 0, 1},
        {"make profit runs on its deadline day", GoalMakeProfit, 0, 0, 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A decided result is never changed by the check, so without this reset the first won row
        // would decide the later ones.
        GameState.MissionResult = 0;
        Goal(c.goal, c.target, c.amount);
        GameState.Day = c.day;
        GameState.Cash = c.cash;
        CheckMissionGoal(c.unit, c.mode);
        EXPECT_EQ(GameState.MissionResult, c.expected);
    }
}

TEST_F(MissionGoalTest, EstablishBaseCountsStationsOfTheTargetType) {
    Goal(GoalEstablishBase, 5, 2);
    // Station type 5 is the target, so the first check finds one match of the two needed; the
    // station of type 4 must not count, and neither must country numbers.
    PutStation(1, 3, 5);
    PutStation(7, 4, 4);
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    PutStation(30, 8, 5);
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 1);
}

TEST_F(MissionGoalTest, ProfitCountsTheAgencyAndNotOnlyCash) {
    Goal(GoalQuickProfit, 0, 100);
    GameState.Cash = 60000;
    GameState.InitialCapital = 10000;
    Own(3, TestSoldier);
    // Profit is cash less initial capital plus what was paid for units: 60000 - 10000 + 49999 =
    // 99999, one dollar short of 100 thousand.
    AgencyUnits[3].PricePaid = 49999;
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    AgencyUnits[3].PricePaid = 50000;
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 1);
}

TEST_F(MissionGoalTest, LosingTheOwnCharacterLosesTheMission) {
    Goal(GoalMakeProfit, 0, 0);
    CheckMissionGoal(TestSoldier, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    CheckMissionGoal(TestCharacter, 0);
    EXPECT_EQ(GameState.MissionResult, 255);
}

// Unit 0 stands for no loss, but an empty slot 0 also has type number 0. Comparing the two without
// excluding 0 would lose the mission on a check that reports nothing.
TEST_F(MissionGoalTest, NoUnitDestroyedIsNotTheCharacterOfAnAgencyWithoutOne) {
    AgencyUnits[0] = AgencyUnit{};
    Goal(GoalMakeProfit, 0, 0);
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
}

TEST_F(MissionGoalTest, TheLastCargoPlaneLosesTheMissionWhereverTheOthersAre) {
    Goal(GoalQuickProfit, 0, 1000);
    Own(1, TestCargoSmall);
    Own(2, TestCargoLarge, 40); // posted at a station
    CheckMissionGoal(TestCargoSmall, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    AgencyUnits[2] = AgencyUnit{};
    CheckMissionGoal(TestFighter, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    // Slot 1 still holds the small plane when its loss is reported, so the check has to treat one
    // remaining cargo plane as the last one, not wait for the count to reach zero.
    CheckMissionGoal(TestCargoSmall, 0);
    EXPECT_EQ(GameState.MissionResult, 255);
}

TEST_F(MissionGoalTest, ADecidedMissionIsNeverTurnedOver) {
    // A goal of 0 with a dollar in cash would count as won, so only the earlier 255 keeps the
    // result from changing.
    Goal(GoalQuickProfit, 0, 0);
    GameState.Cash = 1;
    GameState.MissionResult = 255;
    CheckMissionGoal(0, 0);
    EXPECT_EQ(GameState.MissionResult, 255);

    Goal(GoalFindAndDestroy, TestTank, 0);
    GameState.Day = 31;
    GameState.MissionResult = 1;
    // Both the passed deadline and the loss of the character would give 255 here if the mission
    // were still open.
    CheckMissionGoal(TestCharacter, 0);
    EXPECT_EQ(GameState.MissionResult, 1);
}

TEST_F(MissionGoalTest, AnUnknownUnitNumberIsNoCargoPlane) {
    Goal(GoalQuickProfit, 0, 1000);
    CheckMissionGoal(60000, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
}

// Runs without the fixture, so that the check is installed by InitGameData alone.
TEST(MissionGoalHook, TheStartUpChainHandsTheCheckToTheBattles) {
    InitGameData();
    GameState.MissionGoal = GoalFindAndDestroy;
    GameState.GoalTarget = 42;
    GameState.DeadlineDay = 10;
    GameState.Day = 2;
    ReportToMissionGoal(42, 0);
    EXPECT_EQ(GameState.MissionResult, 1);
    // The hook and GameState are global and no fixture restores them, so they are put back by hand
    // for the tests that follow.
    SetMissionGoalCheck(nullptr);
    GameState = GameStateTemplate;
}

} // namespace
