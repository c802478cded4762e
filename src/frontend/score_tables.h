// The local score tables: the ten best scores of each mission, one file of
// ten 72-byte records per mission ("/BIN/BAZ/SK" + table number + ".OBJ").
#pragma once

#include "core/game_records.h"

#include <span>
#include <string>
#include <vector>

constexpr int ScoreTableSize = 10;
constexpr std::size_t ScoreRecordBytes = 72;
constexpr std::size_t ScoreTableBytes = ScoreTableSize * ScoreRecordBytes;
// The marker of an entered record; an empty one holds 0.
constexpr u8 ScoreEnteredMarker = 101;

struct ScoreRecord {
    ShortString<25> PlayerName;
    ShortString<25> AgencyName;
    i32 Score = 0;
    u8 Marker = 0;
    u16 Days = 0; // game day - 1 when the mission ended
    u8 Hour = 0;
    i32 Reserved1 = 0;
    u16 Reserved2 = 0;

    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

using ScoreTableRecords = BoundedArray<ScoreRecord, 1, ScoreTableSize>;

extern const ScoreRecord EmptyScoreRecord;
// The table shown by the score table window, ranks 1..10, and its number.
extern ScoreTableRecords ScoreTable;
extern u8 ScoreTableNumber;

std::string ScoreTablePath(int tableNumber);

// Fills ScoreTable from table n's file. A missing or short file reads as an
// empty table; bytes past the ten records are not read.
void ReadScoreTable(int tableNumber);
struct ScoreEntry {
    int Rank = 0;            // the rank entered, 0 for none
    std::string DamagedCopy; // where a damaged file of the table was kept, empty when none was
};
// Enters GameState's MissionScore into ScoreTable at the first rank whose
// score is smaller, and rewrites table n's file (creating it when missing).
// Nothing is written when the score enters no rank. A file that is there but
// cannot be read whole is first moved aside to a name of its own
// ("SK101.OBJ.damaged", then ".damaged.2", ...), never over an earlier one.
// Throws FileWriteError when the file cannot be written or moved aside.
ScoreEntry InsertScore(int tableNumber);
// Whether the file at the path is there but holds no whole table: shorter
// than ten records, a folder, or unreadable.
bool ScoreTableFileDamaged(const std::string& path);
// Table n's file with ten empty records.
void WriteEmptyScoreTable(int tableNumber);
// An empty table for every mission of the list.
void CreateEmptyScoreTables();

std::vector<u8> EncodeScoreTable(const ScoreTableRecords& table);
ScoreTableRecords DecodeScoreTable(std::span<const u8> bytes);
