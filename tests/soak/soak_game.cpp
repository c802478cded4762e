/*
 * Runs one soak game from its seed to its end and returns what happened in it. PlayGame puts its
 * game's clock, the random seed and the two screen objects in place, sets up a mission and a
 * character, then repeats HubCommand until the mission's end is shown or the step bound is passed.
 * Rules that want to open a window reach the running game through CurrentGame, so one game runs at
 * a time. Step checks the records after the player's actions, and a broken rule is thrown as an
 * exception that ends the game as its finding.
 */
#include "soak_game.h"

#include "soak_finding.h"

#include "campaign/daily_report_rules.h"
#include "campaign/day_cycle_screens.h"
#include "campaign/journey_screens.h"
#include "campaign/mission_goal.h"
#include "core/agency_profit.h"
#include "core/agency_units.h"
#include "core/game_records.h"
#include "core/random_numbers.h"
#include "core/scenario_record.h"
#include "frontend/character_selection_rules.h"
#include "frontend/main_menu_rules.h"
#include "frontend/mission_selection_rules.h"
#include "frontend/mission_statistics.h"
#include "frontend/scenario_setup.h"
#include "frontend/score_tables.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

// Set by PlayGame for the length of one game and null otherwise; CurrentGame dereferences it
// without a test, so it may only be called while a game runs.
SoakGame* current = nullptr;

// The daily report credits the stations' profit when it opens; the battles
// of the day cycle and the journey open the battle window.
class SoakDayCycleScreens : public DayCycleScreens {
  public:
    void ShowDailyReport(u8 days) override {
        CreditStationProfit(days);
        CurrentGame().Made("new day");
        CurrentGame().Step("daily report of " + std::to_string(days) + " days");
    }
    void ShowBattle() override { CurrentGame().PlayBattle(); }
    void ShowMissionEnd() override { CurrentGame().EndMission(); }
};

SoakDayCycleScreens dayCycleScreens;
JourneyScreens journeyScreens; // the flight and the arrival change no record

// The score table window opened by the victory's statistics: the score
// enters its mission's table at the first rank whose score is smaller.
void EnterScore() {
    const u8 scenario = GameState.ScenarioNumber;
    ScoreTable.Fill(EmptyScoreRecord);
    ScoreTableNumber = Scenarios[scenario].TableNumber;
    if (ScoreTableNumber == 0) Finding("mission " + std::to_string(scenario) + " has no score table");
    ReadScoreTable(ScoreTableNumber);
    // Worked out before InsertScore changes the table. Running from the last rank up to 1 leaves
    // the smallest matching rank: with scores 900, 500, 300 and a mission score of 500 it gives 3,
    // since an equal score keeps its place. It stays 0 when no score is smaller.
    int expected = 0;
    for (int k = ScoreTableSize; k >= 1; --k)
        if (ScoreTable[k].Score < GameState.MissionScore) expected = k;
    const ScoreEntry entry = InsertScore(ScoreTableNumber);
    if (entry.Rank != 0) CurrentGame().Made("score entered");
    if (entry.Rank != expected)
        Finding("the score " + std::to_string(GameState.MissionScore) + " entered rank " +
                std::to_string(entry.Rank) + ", not " + std::to_string(expected));
    if (expected == 0) return;
    // A copy, not a reference, because the table is emptied and read again from the file; only
    // then does the comparison prove what was written.
    const ScoreRecord kept = ScoreTable[expected];
    ScoreTable.Fill(EmptyScoreRecord);
    ReadScoreTable(ScoreTableNumber);
    const ScoreRecord& read = ScoreTable[expected];
    if (!(read == kept) || read.Score != GameState.MissionScore ||
        read.PlayerName.View() != GameState.PlayerName.View() || read.Marker != ScoreEnteredMarker)
        Finding("the score table file does not hold the score " + std::to_string(GameState.MissionScore) +
                " at rank " + std::to_string(expected));
}

// The statistics of the mission's end, and the score table after a victory.
void FinishMission(SoakGame& game) {
    const i32 timeTerm =
        MissionTimeTerm(GameState.MissionGoal, GameState.Day, GameState.Hour, GameState.DeadlineDay);
    GameState.MissionScore = ComputeMissionScore(ComputeProfit(), DestroyedUnitsValue(), timeTerm,
                                                 ScoreHasTimeTerm(MissionOverMode));
    game.Step("mission statistics");
    // Taken before the checks, so a game that ends with a finding still reports its result, and
    // before the reset for the menu.
    game.outcome.Result = GameState.MissionResult;
    if (!MissionDecided())
        Finding("the mission ended undecided (MissionResult " + std::to_string(GameState.MissionResult) +
                ")");
    game.Made(GameState.MissionResult == 1 ? "won" : "lost");
    if (GameState.MissionResult == 1) EnterScore();
    // Comes last, since EnterScore still reads the scenario, the score and the player's name from
    // GameState.
    ResetGameBeforeMenu();
}

} // namespace

SoakGame& CurrentGame() {
    return *current;
}

SoakGame::SoakGame(std::uint64_t seed) : dice(seed) {
    outcome.Seed = seed;
}

void SoakGame::Step(const std::string& what) {
    ++outcome.Steps;
    // The trace draws nothing from the dice, so a game replayed with it takes the same course.
    if (trace)
        std::cout << outcome.Steps << " day " << GameState.Day << " " << int(GameState.Hour) << ":"
                  << int(GameState.Minute) << " cash " << GameState.Cash << " country "
                  << int(GameState.CurrentCountry) << ": " << what << "\n";
    watch.Check(what);
    if (dice.Chance(0.05)) watch.CheckSavedFields(what);
    // Quick profit missions are exempt here; PlayGame lets the player leave those once the bound
    // is passed.
    if (outcome.Steps > GameStepBound && GameState.MissionGoal != GoalQuickProfit)
        Finding("the mission did not end within " + std::to_string(GameStepBound) + " steps (day " +
                std::to_string(GameState.Day) + ", deadline " + std::to_string(GameState.DeadlineDay) + ")");
    // The player takes a moment before the next click.
    clock.Advance(static_cast<std::uint32_t>(dice.Between(0, 2500)));
}

// Only raises a flag: the screen in progress returns normally, and PlayGame's loop then stops and
// finishes the mission.
void SoakGame::EndMission() {
    missionEndShown = true;
}

GameOutcome PlayGame(std::uint64_t seed) {
    SoakGame game(seed);
    current = &game;
    game.clock.ticks = static_cast<std::uint32_t>(game.dice.Raw());
    game.clock.timeOfDay = static_cast<std::uint32_t>(game.dice.Raw() % 86400000u);
    SetClock(&game.clock);
    ForgetClockReadings();
    SeedRandom(static_cast<std::uint32_t>(game.dice.Raw()));
    Randomize();
    SetDayCycleScreens(&dayCycleScreens);
    SetJourneyScreens(&journeyScreens);
    game.savePath = GameFolder + "/SAVE/soak";
    try {
        // The menu's New Game, the mission list, the character selection.
        ResetGameBeforeMenu();
        // Consecutive seeds walk through the missions: with 10 missions, seed 23 starts at 4. Rows
        // that can't be selected are skipped, going from the last back to 1, so at least one row
        // must be selectable.
        int mission = static_cast<int>(seed % DefinedScenarioCount) + 1;
        while (!MissionRowSelectable(mission)) mission = mission % DefinedScenarioCount + 1;
        game.outcome.Mission = mission;
        GameState.TutorialActive = mission == TutorialMissionRow ? 1 : 0;
        SetupScenario(static_cast<u8>(mission));
        CharacterListTable characters;
        BuildCharacterList(characters);
        // Entry 0 holds the count and the characters start at 1; an empty list must stop here, as
        // Between needs a range that isn't empty.
        if (characters[0] == 0) Finding("no character to choose");
        game.outcome.Character = characters[game.dice.Between(1, characters[0])];
        AddAgencyUnit(static_cast<u16>(game.outcome.Character), OwnCharacterMode, 0);
        GameState.PlayerName = "Soak " + std::to_string(seed);
        GameState.AgencyName = "Agency " + std::to_string(seed % 1000);
        // Half the players are careful: they decline most encounters, deploy
        // the whole escort and fly where the agency stands best.
        game.careful = game.dice.Chance(0.5);
        game.declineChance =
            game.careful ? game.dice.Between(85, 99) / 100.0 : game.dice.Between(5, 60) / 100.0;
        game.watch.Start();
        game.Step("mission " + std::to_string(mission) + " set up");

        while (!game.missionEndShown) {
            if (game.outcome.Steps > GameStepBound) {
                // Only a mission without a deadline gets here: the player leaves it.
                game.outcome.Quit = true;
                game.Made("left");
                ResetGameBeforeMenu();
                break;
            }
            game.HubCommand();
        }
        // A game the player left has no mission end, so it gets neither statistics nor a score.
        if (game.missionEndShown) FinishMission(game);
    } catch (const std::exception& fault) {
        game.outcome.Finding = fault.what();
    }
    // The clock lives inside the local game and current points to it, so these pointers must be
    // dropped before the function returns.
    SetDayCycleScreens(nullptr);
    SetJourneyScreens(nullptr);
    SetClock(nullptr);
    current = nullptr;
    return game.outcome;
}
