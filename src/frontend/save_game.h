// Saved games: the game records written field by field as a sequence of
// fixed 116-byte records without header, and read back only when the whole
// file is sound. The file dialogs belong to the windows; these take the path.
#pragma once

#include "core/country_record.h"
#include "core/game_records.h"
#include "core/unit_type.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

constexpr std::size_t SaveRecordBytes = 116;
// What the format holds of the cargo hold and of the battle log.
constexpr int SavedCargoElements = 244;    // elements 0..243
constexpr int SavedBattleLogEntries = 459; // entries 0..458

// The one record of the file: nineteen signed 32-bit integers, two strings of
// at most 18 characters and two bytes.
struct SaveRecord {
    BoundedArray<i32, 1, 19> I;
    ShortString<18> S1;
    ShortString<18> S2;
    u8 B1 = 1;
    u8 B2 = 1;
};

// Every integer 0, both strings empty, B1 = B2 = 1.
void ClearSaveRecord(SaveRecord& record);

class SavedGameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The records a saved game writes and reads, as one copy: a load is decoded
// into a copy of the running records and applied only when all of it is valid.
struct SavedGameRecords {
    GameStateRecord GameState;
    BoundedArray<CountryRecord, 0, 150> Countries;
    BoundedArray<AgencyUnit, 0, 250> AgencyUnits;
    UnitList CargoHold;
    BoundedArray<StationRecord, 1, MaxStations> Stations;
    BoundedArray<EnemyGroup, 1, EnemyGroupCount> EnemyGroups;
    BoundedArray<UnitType, 0, 1000> UnitCatalogue;
    BoundedArray<BattleStatsEntry, 0, 500> BattleStatsLog;

    // A copy of the running game's records.
    static std::unique_ptr<SavedGameRecords> Capture();
    // Makes the copy the running game's records.
    void Apply() const;

    friend bool operator==(const SavedGameRecords&, const SavedGameRecords&) = default;
};

// The file's length for the given catalogue: 522 records plus one per
// defined catalogue entry.
std::size_t SavedGameSize(const BoundedArray<UnitType, 0, 1000>& catalogue);

std::vector<u8> EncodeSavedGame(const SavedGameRecords& records);
// Overwrites what the file keeps in `records`, and the mission's whole name
// and briefing from the mission list; the other fields stay. Throws
// SavedGameError naming `fileName` when anything in the bytes is unsound;
// `records` is then partly written and meant to be thrown away.
void DecodeSavedGame(std::span<const u8> bytes, const std::string& fileName, SavedGameRecords& records);

// The name the save dialog proposes: MissionName + " T" + Day + Hour + Minute.
std::string ProposedSaveName();
// The folder the file dialogs open in: GameFolder + "\SAVE", resolved, and
// made again when a player deleted it (a folder that cannot be made is left
// to the dialog, which then opens where it can).
std::string SaveFolder();
// The file a chosen save name is written to: the file name lower-cased (its
// folders keep their letter case), ".sav" added when it does not end so. A
// relative name is taken in the game folder.
std::string SaveFilePath(const std::string& chosenPath);

// Writes the running game to SaveFilePath(chosenPath). Throws FileWriteError.
void SaveGame(const std::string& chosenPath);
// Reads the file exactly as named into the running game. A refused file
// throws SavedGameError naming it and leaves every record as it was.
void LoadGame(const std::string& path);
