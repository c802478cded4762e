// A run of soak games in one process: a game folder of the run's own, the
// static tables built once, and the tally of what the games did.
#pragma once

#include "soak_game.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct RunTally {
    long Games = 0, Steps = 0;
    std::map<std::string, long> Made; // over all games, as in GameOutcome
    std::vector<GameOutcome> Failed;

    void Add(const GameOutcome& game);
    void Add(const RunTally& other);
};

class SoakRun {
  public:
    SoakRun();
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Plays the games of seeds first..first+count-1.
    RunTally Play(std::uint64_t first, long count);

  private:
    std::string folder_;
    std::string savedGameFolder_;
};

void PrintTally(std::ostream& out, const RunTally& tally);
