/*
 * Enters scores into the global ScoreTable and checks the ranks in memory together with the table
 * file on disk. A typical test writes a file, loads it with ReadScoreTable, sets
 * GameState.MissionScore and calls InsertScore, which finds the rank, moves lower entries down and
 * saves the table. Other tests cover the byte layout of the ten records and files that are
 * missing, too short or too long. A file that is there but not whole is kept under another name
 * before a new table takes its place.
 */
#include "frontend/score_tables.h"

#include "core/atomic_file.h"
#include "sample_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int Table = 103;

class ScoreTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // ScoreTable and GameState are globals that outlive the fixture, so each test has to set
        // them afresh.
        ScoreTable.Fill(EmptyScoreRecord);
        GameState = GameStateTemplate;
        GameState.PlayerName = "Ana";
        GameState.AgencyName = "SpyCom";
        GameState.Day = 1;
        GameState.Hour = 9;
    }

    // A table file with the given scores at ranks 1.., the rest empty.
    void WriteTable(std::initializer_list<i32> scores) {
        ScoreTableRecords table;
        table.Fill(EmptyScoreRecord);
        int rank = 1;
        for (i32 score : scores) {
            ScoreRecord& r = table[rank];
            r.PlayerName = "Player " + std::to_string(rank);
            r.Score = score;
            r.Marker = ScoreEnteredMarker;
            // A number that belongs to the rank, so a test can tell whether this field stays in
            // place when names and scores move down.
            r.Reserved1 = 1000 + rank;
            ++rank;
        }
        // Writes the file without touching ScoreTable, so a test has to call ReadScoreTable before
        // it sees these scores in memory.
        WriteBytes(ScoreTablePath(Table), EncodeScoreTable(table));
    }

    int Enter(i32 score) {
        GameState.MissionScore = score;
        // Rank 0 means that the score was not entered.
        return InsertScore(Table).Rank;
    }

    TemporaryGameFolder folder{"scores"};
};

TEST_F(ScoreTables, TheFirstPositiveScoreEntersAnEmptyTableAndCreatesItsFile) {
    ReadScoreTable(Table);
    EXPECT_EQ(Enter(500), 1);
    ASSERT_TRUE(std::filesystem::exists(folder.Path() + "/BIN/BAZ/SK103.OBJ"));
    EXPECT_EQ(ReadBytes(ScoreTablePath(Table)).size(), ScoreTableBytes);

    // The table in memory is emptied first, so the values checked below must come from the file.
    ScoreTable.Fill(EmptyScoreRecord);
    ReadScoreTable(Table);
    const ScoreRecord& first = ScoreTable[1];
    EXPECT_EQ(first.PlayerName, "Ana");
    EXPECT_EQ(first.AgencyName, "SpyCom");
    EXPECT_EQ(first.Score, 500);
    EXPECT_EQ(first.Marker, ScoreEnteredMarker);
    EXPECT_EQ(first.Days, 0); // won on day 1 at 09:00
    EXPECT_EQ(first.Hour, 9);
    EXPECT_EQ(ScoreTable[2], EmptyScoreRecord);
}

TEST_F(ScoreTables, ScoresOfZeroAndBelowAreNeverEntered) {
    ReadScoreTable(Table);
    for (i32 score : {0, -1, -100000}) EXPECT_EQ(Enter(score), 0) << score;
    EXPECT_FALSE(std::filesystem::exists(ScoreTablePath(Table)));
}

TEST_F(ScoreTables, AnEqualScoreEntersBelowTheOlderOne) {
    WriteTable({900, 700, 500, 300});
    ReadScoreTable(Table);
    // The new 500 ties with rank 3 and goes to rank 4, which moves the 300 of Player 4 to rank 5.
    EXPECT_EQ(Enter(500), 4);
    const i32 expected[] = {900, 700, 500, 500, 300, 0};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(ScoreTable[k].Score, expected[k - 1]) << k;
    EXPECT_EQ(ScoreTable[3].PlayerName, "Player 3");
    EXPECT_EQ(ScoreTable[4].PlayerName, "Ana");
    EXPECT_EQ(ScoreTable[5].PlayerName, "Player 4");
    // Rank 4 was written with 1000 + 4 and still has it, although its name and score are now those
    // of the new entry.
    EXPECT_EQ(ScoreTable[4].Reserved1, 1004); // the rank's own reserved fields stay
}

TEST_F(ScoreTables, AFullTableDropsItsLastEntryOrIsNotRewritten) {
    WriteTable({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    ReadScoreTable(Table);
    const std::vector<u8> before = ReadBytes(ScoreTablePath(Table));
    // An equal score goes below the older one, so this 10 would need rank 11. It is not entered,
    // and the file keeps its bytes.
    EXPECT_EQ(Enter(10), 0);
    EXPECT_EQ(ReadBytes(ScoreTablePath(Table)), before);

    // 85 fits between 90 and 80, and the 10 at the last rank drops out. The table is then read
    // again, so the order is checked from the file.
    EXPECT_EQ(Enter(85), 3);
    ReadScoreTable(Table);
    const i32 expected[] = {100, 90, 85, 80, 70, 60, 50, 40, 30, 20};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ScoreTable[k].Score, expected[k - 1]) << k;
}

TEST_F(ScoreTables, DaysAreStoredAsTheGameDayLessOne) {
    ReadScoreTable(Table);
    GameState.Day = 12;
    GameState.Hour = 23;
    ASSERT_EQ(Enter(7), 1);
    EXPECT_EQ(ScoreTable[1].Days, 11);
    EXPECT_EQ(ScoreTable[1].Hour, 23);
}

TEST_F(ScoreTables, RecordsHaveTheirFixedLayout) {
    ScoreTableRecords table;
    table.Fill(EmptyScoreRecord);
    // The numbers have different bytes, so a swapped field or byte order shows up at the offsets
    // below.
    table[2] = {ShortString<25>("Name of twenty-five chars"),
                ShortString<25>("Ag"),
                -2,
                101,
                0x1234,
                17,
                0x0A0B0C0D,
                0x0E0F};
    const std::vector<u8> bytes = EncodeScoreTable(table);
    ASSERT_EQ(bytes.size(), 720u);
    // Ten records fill 720 bytes, so rank 2 starts at 72. Each name takes a length byte and 25
    // characters, which puts the second name at 26 and the score at 52.
    const std::size_t at = 72;
    EXPECT_EQ(bytes[at], 25);
    EXPECT_EQ(bytes[at + 1], 'N');
    EXPECT_EQ(bytes[at + 26], 2);
    EXPECT_EQ(bytes[at + 27], 'A');
    // The score is stored low byte first in two's complement, so -2 becomes FE FF FF FF.
    EXPECT_EQ(std::vector<u8>(bytes.begin() + at + 52, bytes.begin() + at + 56),
              (std::vector<u8>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes[at + 56], 101);
    EXPECT_EQ(bytes[at + 58], 0x34);
    EXPECT_EQ(bytes[at + 59], 0x12);
    EXPECT_EQ(bytes[at + 60], 17);
    EXPECT_EQ(bytes[at + 64], 0x0D);
    EXPECT_EQ(bytes[at + 68], 0x0F);
    EXPECT_TRUE(DecodeScoreTable(bytes) == table);
}

TEST_F(ScoreTables, MissingShortOrOddFilesReadSafely) {
    WriteTable({100, 90});
    ReadScoreTable(Table + 1); // no such file
    for (const ScoreRecord& r : ScoreTable) EXPECT_EQ(r, EmptyScoreRecord);

    std::vector<u8> bytes = ReadBytes(ScoreTablePath(Table));
    bytes[0] = 200; // a name length above 25 reads as 25
    // A byte past the tenth record is ignored, so the table is still decoded.
    bytes.push_back(7);
    ScoreTableRecords table = DecodeScoreTable(bytes);
    EXPECT_EQ(table[1].PlayerName.Length(), 25);
    EXPECT_EQ(table[2].Score, 90);

    // With one byte missing the whole table reads as empty, including the records that are
    // complete.
    bytes.resize(ScoreTableBytes - 1);
    for (const ScoreRecord& r : DecodeScoreTable(bytes)) EXPECT_EQ(r, EmptyScoreRecord);
}

TEST_F(ScoreTables, ADamagedFileIsKeptBesideTheNewTableNeverOverAnEarlierCopy) {
    const std::string path = ScoreTablePath(Table);
    // Both are too short for a table, and their different lengths and fill bytes tell the kept
    // copies apart later.
    const std::vector<u8> first(100, 7), second(ScoreTableBytes - 1, 9);
    WriteBytes(path, first);
    ReadScoreTable(Table);
    GameState.MissionScore = 500;
    ScoreEntry entry = InsertScore(Table);
    EXPECT_EQ(entry.Rank, 1);
    EXPECT_EQ(entry.DamagedCopy, path + ".damaged");
    EXPECT_EQ(ReadBytes(path + ".damaged"), first);
    ScoreTable.Fill(EmptyScoreRecord);
    ReadScoreTable(Table);
    EXPECT_EQ(ScoreTable[1].Score, 500);

    // A whole table is rewritten in place.
    GameState.MissionScore = 400;
    // The name of the copy is empty when no file had to be moved.
    EXPECT_EQ(InsertScore(Table).DamagedCopy, "");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged.2"));

    // A second damaged file takes the next name; an empty file is damaged too.
    for (const std::vector<u8>& bytes : {second, std::vector<u8>{}}) {
        WriteBytes(path, bytes);
        ReadScoreTable(Table);
        entry = InsertScore(Table);
        EXPECT_EQ(entry.Rank, 1);
        EXPECT_EQ(ReadBytes(entry.DamagedCopy), bytes);
    }
    EXPECT_EQ(entry.DamagedCopy, path + ".damaged.3");
    EXPECT_EQ(ReadBytes(path + ".damaged"), first);
    EXPECT_EQ(ReadBytes(path + ".damaged.2"), second);
}

TEST_F(ScoreTables, OnlyAFileThatIsThereButNotWholeIsDamaged) {
    const std::string path = ScoreTablePath(Table);
    EXPECT_FALSE(ScoreTableFileDamaged(path)); // missing
    WriteTable({100});
    EXPECT_FALSE(ScoreTableFileDamaged(path));
    std::vector<u8> longer = ReadBytes(path);
    longer.push_back(1); // bytes past the ten records are not read
    WriteBytes(path, longer);
    EXPECT_FALSE(ScoreTableFileDamaged(path));
    longer.resize(ScoreTableBytes - 1);
    WriteBytes(path, longer);
    EXPECT_TRUE(ScoreTableFileDamaged(path));
    std::filesystem::remove(path);
    // A folder under the table's name also counts as damaged, since something is there that cannot
    // be read as a table.
    std::filesystem::create_directories(path);
    EXPECT_TRUE(ScoreTableFileDamaged(path));
    // A score that enters no rank moves nothing.
    GameState.MissionScore = 0;
    EXPECT_EQ(InsertScore(Table).Rank, 0);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(ScoreTables, AnEmptyTableIsTenEmptyRecords) {
    WriteTable({100});
    WriteEmptyScoreTable(Table);
    // An empty record is encoded as zero bytes throughout, so the file is 720 zeros and nothing of
    // the earlier score remains.
    EXPECT_EQ(ReadBytes(ScoreTablePath(Table)), std::vector<u8>(ScoreTableBytes, 0));
}

TEST_F(ScoreTables, EveryMissionOfTheListGetsAnEmptyTable) {
    BuildSampleWorld();
    CreateEmptyScoreTables();
    // The missions of the sample world use table numbers 101 to 134, so 135 must not get a file.
    for (int n = 101; n <= 134; ++n)
        EXPECT_EQ(ReadBytes(ScoreTablePath(n)), std::vector<u8>(ScoreTableBytes, 0)) << n;
    EXPECT_FALSE(std::filesystem::exists(ScoreTablePath(135)));
}

TEST_F(ScoreTables, AFailedWriteLeavesTheTableAsItWas) {
    // A plain file named BIN blocks the folder the table file belongs in, so the write has to
    // fail.
    std::ofstream(folder.Path() + "/BIN") << "not a folder";
    ReadScoreTable(Table);
    GameState.MissionScore = 50;
    EXPECT_THROW(InsertScore(Table), FileWriteError);
    // The exception must leave the table in memory unchanged too, or it would show a score that no
    // file holds.
    EXPECT_EQ(ScoreTable[1], EmptyScoreRecord);
}

} // namespace
