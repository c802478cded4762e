// Any bytes given to the saved-game reader are refused or read into records
// that write back to a file reading the same; nothing else may happen.
#include "frontend/save_game.h"
#include "sample_game.h"

#include <cstdlib>

namespace {
const SavedGameRecords& RunningGame() {
    static const std::unique_ptr<SavedGameRecords> game = [] {
        BuildSampleWorld();
        BuildSampleGame(2);
        return SavedGameRecords::Capture();
    }();
    return *game;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto loaded = std::make_unique<SavedGameRecords>();
    static auto again = std::make_unique<SavedGameRecords>();
    *loaded = RunningGame();
    try {
        DecodeSavedGame({data, size}, "fuzz.sav", *loaded);
    } catch (const SavedGameError&) {
        return 0;
    }
    const std::vector<u8> written = EncodeSavedGame(*loaded);
    if (written.size() != size) std::abort();
    *again = RunningGame();
    DecodeSavedGame(written, "again.sav", *again);
    if (!(*again == *loaded)) std::abort();
    return 0;
}
