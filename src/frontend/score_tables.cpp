#include "frontend/score_tables.h"

#include "core/atomic_file.h"
#include "core/game_paths.h"
#include "core/scenario_record.h"
#include "frontend/file_bytes.h"
#include "frontend/record_bytes.h"

const ScoreRecord EmptyScoreRecord{};
ScoreTableRecords ScoreTable;
u8 ScoreTableNumber = 0;

std::string ScoreTablePath(int tableNumber) {
    return ResolveGamePath("/BIN/BAZ/SK" + std::to_string(tableNumber) + ".OBJ");
}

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

int InsertScore(int tableNumber) {
    const i32 score = GameState.MissionScore;
    int rank = 1;
    while (rank <= ScoreTableSize && ScoreTable[rank].Score >= score) ++rank;
    if (rank > ScoreTableSize) return 0;

    ScoreTableRecords updated = ScoreTable;
    for (int k = ScoreTableSize; k > rank; --k) updated[k] = updated[k - 1];
    ScoreRecord& entry = updated[rank];
    entry.PlayerName = GameState.PlayerName.View();
    entry.AgencyName = GameState.AgencyName.View();
    entry.Score = score;
    entry.Marker = ScoreEnteredMarker;
    entry.Days = static_cast<u16>(GameState.Day > 0 ? GameState.Day - 1 : 0);
    entry.Hour = GameState.Hour;
    // The table changes only once its file holds the new entry.
    WriteFileAtomically(ScoreTablePath(tableNumber), EncodeScoreTable(updated));
    ScoreTable = updated;
    return rank;
}

void WriteEmptyScoreTable(int tableNumber) {
    ScoreTableRecords empty;
    empty.Fill(EmptyScoreRecord);
    WriteFileAtomically(ScoreTablePath(tableNumber), EncodeScoreTable(empty));
}

void CreateEmptyScoreTables() {
    for (const ScenarioRecord& scenario : Scenarios)
        if (scenario.Number != 0) WriteEmptyScoreTable(scenario.TableNumber);
}
