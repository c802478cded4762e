/*
 * Saves and loads games through SavedGameRecords, a copy of the global game records held apart
 * from the live ones. Saving captures the globals, encodes the copy and writes it under a
 * normalised file name. Loading decodes the file into such a copy and overwrites the globals as
 * its last step, so a load that throws before then has not replaced them.
 */
#include "frontend/save_game.h"

#include "core/atomic_file.h"
#include "core/game_clock.h"
#include "core/game_paths.h"
#include "frontend/file_bytes.h"

#include <filesystem>

std::unique_ptr<SavedGameRecords> SavedGameRecords::Capture() {
    auto records = std::make_unique<SavedGameRecords>();
    records->GameState = ::GameState;
    records->Countries = ::Countries;
    records->AgencyUnits = ::AgencyUnits;
    records->CargoHold = ::CargoHold;
    records->Stations = ::Stations;
    records->EnemyGroups = ::EnemyGroups;
    records->UnitCatalogue = ::UnitCatalogue;
    records->BattleStatsLog = ::BattleStatsLog;
    return records;
}

// In here a plain name means the captured copy and a leading :: the running game's global; without
// the :: a line would assign a member to itself.
void SavedGameRecords::Apply() const {
    ::GameState = GameState;
    ::Countries = Countries;
    ::AgencyUnits = AgencyUnits;
    ::CargoHold = CargoHold;
    ::Stations = Stations;
    ::EnemyGroups = EnemyGroups;
    ::UnitCatalogue = UnitCatalogue;
    ::BattleStatsLog = BattleStatsLog;
    // The file keeps no record of the last day cycle: the loaded day counts as cycled.
    DayOfLastCycle = GameState.Day;
}

std::string ProposedSaveName() {
    // The numbers are joined without padding or separators: day 12, hour 3, minute 4 gives "
    // T1234".
    return GameState.MissionName.Str() + " T" + std::to_string(GameState.Day) +
           std::to_string(GameState.Hour) + std::to_string(GameState.Minute);
}

std::string SaveFolder() {
    const std::string folder = ResolveGamePath("\\SAVE");
    std::error_code error;
    // With the error_code argument a failure to create the folder does not throw, and the path is
    // returned all the same.
    std::filesystem::create_directories(folder, error);
    return folder;
}

std::string SaveFilePath(const std::string& chosenPath) {
    std::string path = chosenPath.starts_with('/') ? chosenPath : ResolveGamePath(chosenPath);
    // Only the file's own name is lower-cased: on Linux the folders' letter
    // case names the folder.
    for (std::size_t i = path.find_last_of('/') + 1; i < path.size(); ++i)
        if (path[i] >= 'A' && path[i] <= 'Z') path[i] = static_cast<char>(path[i] - 'A' + 'a');
    // Runs after the lower-casing, so "Game.SAV" becomes "game.sav" without a second ending.
    if (!path.ends_with(".sav")) path += ".sav";
    return path;
}

void SaveGame(const std::string& chosenPath) {
    WriteFileAtomically(SaveFilePath(chosenPath), EncodeSavedGame(*SavedGameRecords::Capture()));
}

void LoadGame(const std::string& path) {
    const auto records = SavedGameRecords::Capture();
    // The size depends on the running game's catalogue and doubles as the read limit, so a longer
    // file comes back as Truncated.
    const std::size_t expected = SavedGameSize(records->UnitCatalogue);
    const FileBytes file = ReadFileBytes(path, expected);
    if (!file.Opened)
        throw SavedGameError("The saved game \"" + path + "\" cannot be read: " + file.Error + ".");
    if (file.Truncated)
        throw SavedGameError("The saved game \"" + path + "\" cannot be loaded: it is longer than the " +
                             std::to_string(expected) + " bytes of a saved game of this game.");
    DecodeSavedGame(file.Bytes, path, *records);
    records->Apply();
}
