// The checks made after every step of a soak game: the records stay inside
// their bounds, cash and cargo never wrap, the books of the cargo hold add up,
// and every saved field survives the save codec.
#pragma once

#include "core/game_records.h"

#include <cstdint>
#include <string>

class RecordWatch {
  public:
    // Takes the records as they are as the starting point of the watch.
    void Start();
    // Throws a SoakFinding naming `step` when a check fails.
    void Check(const std::string& step);
    // Also runs the running records through the save codec in memory.
    void CheckSavedFields(const std::string& step);

  private:
    std::int64_t cash_ = 0;
    std::int64_t freeCargo_ = 0;
    std::int64_t maxCargo_ = 0;
};
