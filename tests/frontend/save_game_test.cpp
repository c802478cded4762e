/*
 * Sends sample games through SaveGame and LoadGame, compares snapshots of the global records
 * around them, and checks the encoded bytes, proposed names and file paths. BuildSampleWorld runs
 * before each test, and BuildSampleGame(n) then lays one of several different games over it. The
 * round trip saves one game, builds another and loads, so a field the load misses shows the second
 * game's value. ExpectedAfterLoad states which values may stay from before the load. As the
 * records are globals, a snapshot has to be captured before the next build overwrites them.
 */
#include "frontend/save_game.h"

#include "core/atomic_file.h"
#include "sample_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SavedGames : public ::testing::Test {
  protected:
    void SetUp() override { BuildSampleWorld(); }
    TemporaryGameFolder folder{"saves"};
};

// What a load over the records of `before` must leave: the saved game's
// fields, and `before`'s wherever the file keeps nothing.
SavedGameRecords ExpectedAfterLoad(const SavedGameRecords& saved, const SavedGameRecords& before) {
    SavedGameRecords expected = saved;
    GameStateRecord& g = expected.GameState;
    g.MissionScore = before.GameState.MissionScore;
    g.TutorialActive = before.GameState.TutorialActive;
    for (int s = 0; s <= 250; ++s) {
        // Slots 240 to 250 keep the whole earlier record. In the lower slots only JoinedInBattle
        // stays, since everything else there is read from the file.
        if (s >= 240)
            expected.AgencyUnits[s] = before.AgencyUnits[s];
        else
            expected.AgencyUnits[s].JoinedInBattle = before.AgencyUnits[s].JoinedInBattle;
    }
    // Cargo rows are the catalogue's rows as they are when the file is read,
    // with the saved price paid, offer price and quantity.
    for (int e = 1; e <= 250; ++e) {
        if (e >= SavedCargoElements) {
            expected.CargoHold[e] = before.CargoHold[e];
            continue;
        }
        const UnitType& row = saved.CargoHold[e];
        // Number 0 points to no catalogue row, so the row only loses its number and keeps its
        // other earlier fields.
        if (row.Number == 0) {
            expected.CargoHold[e] = before.CargoHold[e];
            expected.CargoHold[e].Number = 0;
            continue;
        }
        // Number is the key into the catalogue: a row saved with Number 5 becomes catalogue row 5
        // as it stood before the load, and the three saved values are then laid over it.
        expected.CargoHold[e] = before.UnitCatalogue[row.Number];
        expected.CargoHold[e].Price = row.Price;
        expected.CargoHold[e].OfferPrice = row.OfferPrice;
        expected.CargoHold[e].Quantity = row.Quantity;
    }
    // Element 0 holds the row count in its Number, and that is the one field of it that the file
    // keeps.
    expected.CargoHold[0] = before.CargoHold[0];
    expected.CargoHold[0].Number = saved.CargoHold[0].Number;
    for (int e = SavedBattleLogEntries; e <= 500; ++e) expected.BattleStatsLog[e] = before.BattleStatsLog[e];
    for (int k = 1; k <= EnemyGroupCount; ++k) {
        expected.EnemyGroups[k].ArmsBloc = before.EnemyGroups[k].ArmsBloc;
        expected.EnemyGroups[k].CarriedByte = before.EnemyGroups[k].CarriedByte;
    }
    return expected;
}

TEST_F(SavedGames, ALoadedGameEqualsTheSavedOneInEveryFieldTheFileKeeps) {
    BuildSampleGame(1);
    const auto saved = SavedGameRecords::Capture();
    SaveGame(folder.Path() + "/first");
    BuildSampleGame(2);
    const auto before = SavedGameRecords::Capture();
    // Were the two sample games equal, a load that did nothing would pass the comparison below.
    ASSERT_FALSE(*saved == *before);

    LoadGame(folder.Path() + "/first.sav");

    const auto loaded = SavedGameRecords::Capture();
    EXPECT_TRUE(*loaded == ExpectedAfterLoad(*saved, *before));
    // Fixed numbers for the edge values: 255 goes into the file as -1 and must come back as 255,
    // and -100 must keep its sign.
    EXPECT_EQ(GameState.MissionResult, 255);
    EXPECT_EQ(Countries[7].Attitude, -100);
    EXPECT_EQ(CargoHold[0].Number, 15);
    // The mission's name and briefing come back whole from the mission list.
    EXPECT_EQ(GameState.MissionName, "Sample mission number 2");
    EXPECT_EQ(GameState.BriefingCode, 2);
    // Shows that the 2 above came from the load and was not left by the second game.
    EXPECT_NE(before->GameState.BriefingCode, 2);
    EXPECT_EQ(GameState.ScenarioNumber, 2);
}

TEST_F(SavedGames, SignedFieldsAreWrittenWithTheirSign) {
    BuildSampleGame(1);
    const std::vector<u8> bytes = EncodeSavedGame(*SavedGameRecords::Capture());
    ASSERT_EQ(bytes.size(), SavedGameSize(UnitCatalogue));
    // Reads the k-th four-byte integer of a record, with k from 1 and the low byte first: intAt(1,
    // 13) starts 48 bytes into record 1. The top byte is widened to u32 before the shift so that a
    // set sign bit does not overflow int, and FF FF FF FF then reads as -1.
    const auto intAt = [&](std::size_t record, int k) {
        const std::size_t at = record * SaveRecordBytes + 4 * (k - 1);
        return static_cast<i32>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<u32>(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(intAt(1, 13), -1);                          // MissionResult 255
    EXPECT_EQ(intAt(1, 18), GameState.WorldAttitudeBias); // negative
    EXPECT_EQ(intAt(1 + 7, 5), -100);                     // country 7's attitude
    EXPECT_EQ(intAt(0, 12), 117);                         // CountryCount
    EXPECT_EQ(intAt(470, 1), 40);                         // the catalogue count
    // Nineteen integers of four bytes fill bytes 0 to 75, so byte 76 is the length of the string.
    // The mission's name has 23 characters, of which 18 are stored.
    EXPECT_EQ(bytes[1 * SaveRecordBytes + 76], 18);       // the mission name, cut
}

TEST_F(SavedGames, RecordsAreClearedBeforeTheyAreFilled) {
    SaveRecord record;
    // Each value set here differs from its cleared one. B1 starts at 0 because the cleared value
    // of both bytes is 1.
    record.I[7] = 5;
    record.S1 = "x";
    record.B1 = 0;
    record.B2 = 9;
    ClearSaveRecord(record);
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(record.I[k], 0);
    EXPECT_TRUE(record.S1.Empty());
    EXPECT_TRUE(record.S2.Empty());
    EXPECT_EQ(record.B1, 1);
    EXPECT_EQ(record.B2, 1);

    // Unused fields of a written record carry the cleared values.
    BuildSampleGame(3);
    const std::vector<u8> bytes = EncodeSavedGame(*SavedGameRecords::Capture());
    // Country c lies in record 1 + c, so this is country 1.
    const std::size_t country = 2 * SaveRecordBytes;
    EXPECT_EQ(bytes[country + 4 * 7], 0); // I8
    EXPECT_EQ(bytes[country + 76], 0);    // S1 empty
    EXPECT_EQ(bytes[country + 115], 1);   // B2
}

TEST_F(SavedGames, CountsBeyondWhatTheFileHoldsAreSavedAsTheRowsStored) {
    BuildSampleGame(1);
    CargoHold[0].Number = 250;
    // Uses catalogue rows 1 to 13 in turn: e = 12 gives row 13 and e = 13 gives row 1.
    for (int e = 1; e <= 250; ++e) CargoHold[e] = UnitCatalogue[1 + e % 13];
    BattleStatsLog[0].Value = 500;
    for (int e = 1; e <= 500; ++e) BattleStatsLog[e] = {StatsEnemyUnitDestroyed, 22};
    SaveGame(folder.Path() + "/full");
    BuildSampleGame(2);

    LoadGame(folder.Path() + "/full.sav");

    // The file has room for 243 of the 250 cargo rows and 458 of the 500 log entries, and the
    // counts are lowered to match. A kept count of 250 would cover rows the file does not hold.
    EXPECT_EQ(CargoHold[0].Number, 243);
    EXPECT_EQ(BattleStatsLog[0].Value, 458);
}

TEST_F(SavedGames, TheProposedNameIsTheMissionAndTheClockDigits) {
    GameState.MissionName = "Quiraz";
    GameState.Day = 3;
    GameState.Hour = 14;
    GameState.Minute = 5;
    // Day, hour and minute are joined without padding: 3, 14 and 5 give 3145.
    EXPECT_EQ(ProposedSaveName(), "Quiraz T3145");
    GameState.Day = 12;
    GameState.Hour = 9;
    GameState.Minute = 30;
    EXPECT_EQ(ProposedSaveName(), "Quiraz T12930");
}

TEST_F(SavedGames, TheFileNameIsLowerCasedAndEndsInOneSav) {
    const std::string root = folder.Path();
    // Only the last part of the path is lower-cased, so the folder SAVE keeps its spelling. An
    // ending .SAV is not doubled, but .sav followed by .old does not count as the ending.
    const struct {
        std::string chosen, written;
    } cases[] = {
        {root + "/My Saves/Quiraz T3145", root + "/My Saves/quiraz t3145.sav"},
        {root + "/SAVE/Game.SAV", root + "/SAVE/game.sav"},
        {root + "/SAVE/game.sav", root + "/SAVE/game.sav"},
        {root + "/SAVE/game.sav.old", root + "/SAVE/game.sav.old.sav"},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveFilePath(c.chosen), c.written) << c.chosen;

    std::filesystem::create_directories(root + "/Save");
    EXPECT_EQ(SaveFolder(), root + "/Save");
    // The backslash path is taken from the game's folder, and its SAVE becomes the Save that
    // exists on disk.
    EXPECT_EQ(SaveFilePath("\\SAVE\\Mine"), root + "/Save/mine.sav");
}

TEST_F(SavedGames, SavingReplacesAnOldFileAndChangesNoRecord) {
    BuildSampleGame(1);
    const std::string path = folder.Path() + "/again.sav";
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // SaveGame runs.
    std::ofstream(path) << "an older file";
    const auto before = SavedGameRecords::Capture();
    SaveGame(path);
    EXPECT_TRUE(*SavedGameRecords::Capture() == *before);
    EXPECT_EQ(std::filesystem::file_size(path), SavedGameSize(UnitCatalogue));
}

TEST_F(SavedGames, AFileThatCannotBeWrittenIsReported) {
    BuildSampleGame(1);
    // A plain file stands where a folder is needed, so the write fails whatever rights the user
    // has.
    const std::string blocked = folder.Path() + "/not a folder";
    std::ofstream(blocked) << "x";
    EXPECT_THROW(SaveGame(blocked + "/game"), FileWriteError);
}

} // namespace
