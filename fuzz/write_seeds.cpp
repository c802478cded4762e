// Writes the fuzz targets' seed files: valid files of each reader, made by
// the same codecs and sample game as the tests.
// Usage: fuzz_seeds CORPUS_FOLDER (writes save_game/, score_table/, name_file/,
// picture/ in it)
#include "frontend/name_file.h"
#include "frontend/save_game.h"
#include "frontend/score_tables.h"
#include "picture_seeds.h"
#include "sample_game.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string corpus = argv[1];

    BuildSampleWorld();
    for (int variant : {1, 2}) {
        BuildSampleGame(variant);
        // Capture takes the game as it stands, so each variant is written before the next one is
        // built.
        WriteBytes(corpus + "/save_game/sample-" + std::to_string(variant) + ".sav",
                   EncodeSavedGame(*SavedGameRecords::Capture()));
    }
    BuildSampleGame(3);
    // Entry 0 carries the number of units in the hold, and the units themselves start at entry 1.
    CargoHold[0].Number = 250;
    // The types cycle through catalogue entries 1 to 13: e = 1 takes entry 2, e = 13 takes entry
    // 1, and e = 250 takes entry 4.
    for (int e = 1; e <= 250; ++e) CargoHold[e] = UnitCatalogue[1 + e % 13];
    WriteBytes(corpus + "/save_game/full-cargo.sav", EncodeSavedGame(*SavedGameRecords::Capture()));

    ScoreTableRecords table;
    // Filling every place first gives the empty table, and also leaves the places after the sixth
    // empty in the second file.
    table.Fill(EmptyScoreRecord);
    WriteBytes(corpus + "/score_table/empty.obj", EncodeScoreTable(table));
    // Scores fall by 150 a place, from 850 for the first to 100 for the sixth, so the table is
    // already in descending order.
    for (int k = 1; k <= 6; ++k)
        table[k] = {ShortString<25>("Player " + std::to_string(k)),
                    ShortString<25>("Agency, Inc."),
                    1000 - 150 * k,
                    ScoreEnteredMarker,
                    static_cast<u16>(k),
                    static_cast<u8>(k + 8),
                    0,
                    0};
    WriteBytes(corpus + "/score_table/six-entries.obj", EncodeScoreTable(table));

    WriteBytes(corpus + "/name_file/names.obj",
               EncodeNameFile({ShortString<18>("John Miller"), ShortString<18>("Blue Eagle Inc.")}));
    // Empty braces give default names, so this seed covers a name file with nothing entered.
    WriteBytes(corpus + "/name_file/empty.obj", EncodeNameFile({}));

    WritePictureSeeds(corpus + "/picture");
    return 0;
}
