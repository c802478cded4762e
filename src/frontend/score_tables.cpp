/*
 * Keeps one score table in memory and converts it to and from a fixed-size file per table number.
 * ReadScoreTable fills ScoreTable, and InsertScore ranks the finished game against it, so the
 * right table must have been read first. Unreadable or short files load as empty tables, which is
 * why inserting checks the file again before replacing it.
 */
#include "frontend/score_tables.h"

#include "core/atomic_file.h"
#include "core/game_paths.h"
#include "core/scenario_record.h"
#include "frontend/file_bytes.h"
#include "frontend/record_bytes.h"

#include <filesystem>

const ScoreRecord EmptyScoreRecord{};
ScoreTableRecords ScoreTable;
u8 ScoreTableNumber = 0;

std::string ScoreTablePath(int tableNumber) {
    return ResolveGamePath("/BIN/BAZ/SK" + std::to_string(tableNumber) + ".OBJ");
}

// The order and widths of the fields, with the zero padding, must match DecodeScoreTable step by
// step, since nothing in the file names a field.
std::vector<u8> EncodeScoreTable(const ScoreTableRecords& table) {
    std::vector<u8> bytes;
    RecordWriter out(bytes);
    for (const ScoreRecord& r : table) {
        out.Text(r.PlayerName.View(), 25);
        out.Text(r.AgencyName.View(), 25);
        out.I32(r.Score);
        out.U8(r.Marker);
        out.Zeros(1);
        out.U16(r.Days);
        out.U8(r.Hour);
        out.Zeros(3);
        out.I32(r.Reserved1);
        out.U16(r.Reserved2);
        out.Zeros(2);
    }
    return bytes;
}

ScoreTableRecords DecodeScoreTable(std::span<const u8> bytes) {
    ScoreTableRecords table;
    table.Fill(EmptyScoreRecord);
    // A short file yields a wholly empty table, never a partly filled one.
    if (bytes.size() < ScoreTableBytes) return table;
    RecordReader in(bytes);
    for (ScoreRecord& r : table) {
        r.PlayerName = in.CutText<25>();
        r.AgencyName = in.CutText<25>();
        r.Score = in.I32();
        r.Marker = in.U8();
        in.Skip(1);
        r.Days = in.U16();
        r.Hour = in.U8();
        in.Skip(3);
        r.Reserved1 = in.I32();
        r.Reserved2 = in.U16();
        in.Skip(2);
    }
    return table;
}

void ReadScoreTable(int tableNumber) {
    ScoreTable = DecodeScoreTable(ReadFileBytes(ScoreTablePath(tableNumber), ScoreTableBytes).Bytes);
}

// A file that is absent is not damaged, but one that exists and cannot be opened is. The link
// itself is examined, so a link with no target also counts as existing.
bool ScoreTableFileDamaged(const std::string& path) {
    const FileBytes file = ReadFileBytes(path, ScoreTableBytes);
    if (file.Opened) return file.Bytes.size() < ScoreTableBytes;
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

namespace {

constexpr int MostDamagedCopies = 1000;

// Moves the file to the first free "damaged" name beside it and returns that name.
std::string KeepDamagedCopy(const std::string& path) {
    for (int copy = 1; copy <= MostDamagedCopies; ++copy) {
        // The first copy ends in ".damaged", the second in ".damaged.2". Taken names are skipped
        // because a rename could replace the file already there.
        const std::string kept = path + ".damaged" + (copy == 1 ? "" : "." + std::to_string(copy));
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, error))) continue;
        std::filesystem::rename(path, kept, error);
        if (error)
            throw FileWriteError("Could not keep the damaged file \"" + path + "\" as \"" + kept +
                                 "\": " + error.message() + ".");
        return kept;
    }
    throw FileWriteError("Could not keep the damaged file \"" + path +
                         "\": too many damaged copies beside it.");
}

} // namespace

// An equal score ranks below those already present: a new 700 against 900, 700 and 500 takes rank
// 3. A score that beats no row returns the default entry and leaves the file untouched.
ScoreEntry InsertScore(int tableNumber) {
    const i32 score = GameState.MissionScore;
    int rank = 1;
    while (rank <= ScoreTableSize && ScoreTable[rank].Score >= score) ++rank;
    if (rank > ScoreTableSize) return {};

    ScoreTableRecords updated = ScoreTable;
    // Runs from the bottom up so that each row is copied before it is overwritten; the last row
    // drops out.
    for (int k = ScoreTableSize; k > rank; --k) updated[k] = updated[k - 1];
    ScoreRecord& entry = updated[rank];
    entry.PlayerName = GameState.PlayerName.View();
    entry.AgencyName = GameState.AgencyName.View();
    entry.Score = score;
    entry.Marker = ScoreEnteredMarker;
    // Stores completed days, so day 1 is kept as 0. The test stops day 0 from wrapping to 65535.
    entry.Days = static_cast<u16>(GameState.Day > 0 ? GameState.Day - 1 : 0);
    entry.Hour = GameState.Hour;
    // A damaged file read as an empty table; it is kept, not written over.
    const std::string path = ScoreTablePath(tableNumber);
    // The damaged file is moved away before the write takes over its path. If the move fails, the
    // exception leaves ScoreTable unchanged.
    ScoreEntry result{rank, ScoreTableFileDamaged(path) ? KeepDamagedCopy(path) : std::string()};
    // The table changes only once its file holds the new entry.
    WriteFileAtomically(path, EncodeScoreTable(updated));
    ScoreTable = updated;
    return result;
}

// Changes only the file; a table already loaded in ScoreTable stays until it is read again.
void WriteEmptyScoreTable(int tableNumber) {
    ScoreTableRecords empty;
    empty.Fill(EmptyScoreRecord);
    WriteFileAtomically(ScoreTablePath(tableNumber), EncodeScoreTable(empty));
}

void CreateEmptyScoreTables() {
    for (const ScenarioRecord& scenario : Scenarios)
        if (scenario.Number != 0) WriteEmptyScoreTable(scenario.TableNumber);
}
