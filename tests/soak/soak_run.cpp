#include "soak_run.h"

#include "core/game_records.h"
#include "core/game_setup.h"
#include "core/random_numbers.h"
#include "core/system_clock.h"

#include <filesystem>
#include <unistd.h>

namespace {

// The catalogue draws the missions' starting units once per run; a fixed
// clock makes every run draw the same, so a seed replays in a run of its own.
void BuildStaticTables() {
    FakeClock clock;
    SetClock(&clock);
    ForgetClockReadings();
    InitGameData();
    SetClock(nullptr);
}

} // namespace

SoakRun::SoakRun()
    : folder_((std::filesystem::temp_directory_path() / ("karvossa-soak-" + std::to_string(::getpid())))
                  .string()),
      savedGameFolder_(GameFolder) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ + "/BIN/BAZ");
    std::filesystem::create_directories(folder_ + "/SAVE");
    // The start-up chain sets the game folder too: the run's own comes after it.
    BuildStaticTables();
    GameFolder = folder_;
}

SoakRun::~SoakRun() {
    GameFolder = savedGameFolder_;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

RunTally SoakRun::Play(std::uint64_t first, long count) {
    RunTally tally;
    for (long g = 0; g < count; ++g) tally.Add(PlayGame(first + static_cast<std::uint64_t>(g)));
    return tally;
}

void RunTally::Add(const GameOutcome& game) {
    ++Games;
    Steps += game.Steps;
    for (const auto& [kind, n] : game.Made) Made[kind] += n;
    if (!game.Finding.empty()) Failed.push_back(game);
}

void RunTally::Add(const RunTally& other) {
    Games += other.Games;
    Steps += other.Steps;
    for (const auto& [kind, n] : other.Made) Made[kind] += n;
    Failed.insert(Failed.end(), other.Failed.begin(), other.Failed.end());
}

void PrintTally(std::ostream& out, const RunTally& tally) {
    out << "games " << tally.Games << ", steps " << tally.Steps << ", findings " << tally.Failed.size()
        << "\n";
    for (const auto& [kind, n] : tally.Made) out << "  " << kind << ": " << n << "\n";
    for (const GameOutcome& o : tally.Failed)
        out << "finding: seed " << o.Seed << " (mission " << o.Mission << ", character " << o.Character
            << ", step " << o.Steps << "): " << o.Finding << "\n";
}
