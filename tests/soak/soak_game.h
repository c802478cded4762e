// One soak game: a new game of one mission and character, played to its end
// through the rules by random legal choices, the way the windows call them.
#pragma once

#include "soak_choices.h"
#include "soak_invariants.h"

#include "core/system_clock.h"

#include <cstdint>
#include <map>
#include <string>

struct GameOutcome {
    std::uint64_t Seed = 0;
    int Mission = 0;
    int Character = 0;
    long Steps = 0;
    // How often each kind of step was made: "journey", "battle", "declined", "hired", ...
    std::map<std::string, long> Made;
    int Result = 0;      // GameState.MissionResult at the end
    bool Quit = false;   // a mission without a deadline, left by the player at the step bound
    std::string Finding; // empty when every check held
};

// The steps one game may take before it counts as one that does not end.
constexpr long GameStepBound = 40000;

// Plays the game of the seed. The static tables must be built (InitGameData)
// and the game folder set to a folder of the run's own afterwards: the score
// tables and the saves are written there.
GameOutcome PlayGame(std::uint64_t seed);

// What the windows' stand-ins share while a game runs.
class SoakGame {
  public:
    explicit SoakGame(std::uint64_t seed);

    Choices dice;
    RecordWatch watch;
    FakeClock clock;
    GameOutcome outcome;
    bool missionEndShown = false;
    // The player's style for the whole game: how often an encounter is
    // declined; a careful player deploys the whole escort, flies where the
    // agency stands best and seldom tries a country action.
    double declineChance = 0.35;
    bool careful = false;
    std::string savePath;
    // Prints every step with the cash and the day, for a replayed game.
    static inline bool trace = false;

    // Checks the records after a step the player made and lets some time
    // pass before the next one.
    void Step(const std::string& what);
    // Counts a kind of step.
    void Made(const char* kind) { ++outcome.Made[kind]; }

    // The windows' stand-ins.
    void PlayBattle();
    void HubCommand();
    void OpenMarket();
    void OpenStation();
    void OpenEscort();
    void RunCountryAction(u8 event);
    void Travel();
    void ShowStatistics();
    void SaveFromHub();
    void EndMission();
};

// The game playing now, for the day cycle's and the journey's screens.
SoakGame& CurrentGame();
