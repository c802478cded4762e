/*
 * Builds the flat list of files that make up a game folder, from fixed names and from the unit
 * catalogue and mission list. GameFolderManifest appends entries group by group, then drops each
 * path that repeats an earlier one apart from letter case. ScreenPictureEntries splits the result
 * in two, by exact comparison with the paths of ScreenPictureFiles. The two path builders also
 * serve the generator's main, so that the files it writes and the entries listed here are spelled
 * alike. Nothing is cached: each call builds the list anew from the tables as they stand.
 */
#include "manifest.h"

#include "core/scenario_record.h"
#include "core/unit_type.h"
#include "frontend/name_file.h"
#include "frontend/score_tables.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

// Makes the key by which paths are compared; the entries themselves keep their spelling.
// "\SLI\IL\A.BMP" and "\SLI\il\a.bmp" both become "\sli\il\a.bmp".
std::string Folded(const std::string& path) {
    std::string folded = path;
    // The inner cast is needed because tolower is undefined for negative values other than EOF,
    // which a plain char beyond ASCII may have.
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Leaves the cell grid and Bytes at their zero defaults, which marks the entry as a plain picture.
void Picture(std::vector<ManifestEntry>& list, std::string path, FileFormat format, int width, int height) {
    list.push_back({std::move(path), format, width, height});
}

// Works out the size of the whole picture from its cells. Rows come before columns in the
// arguments, although the cell's width comes before its height. Cells of 28 x 20 in 4 rows and 5
// columns give 29 * 5 - 1 = 144 by 21 * 4 - 1 = 83 pixels; the 1 taken off is the gap that would
// follow the last cell.
void Strip(std::vector<ManifestEntry>& list, std::string path, int cellWidth, int cellHeight, int rows,
           int columns) {
    // Cells are one pixel apart; the strip ends at the last cell.
    list.push_back({std::move(path), FileFormat::Bmp, (cellWidth + 1) * columns - 1,
                    (cellHeight + 1) * rows - 1, cellWidth, cellHeight, rows, columns});
}

} // namespace

// The manifest takes these paths from here and gives those ending in ".gif", in small letters, 700
// x 525 pixels and the Gif format; another ending makes the entry a 310 x 114 Jpeg. The spelling
// must not repeat an earlier entry in another letter case: the earlier one would survive, and
// ScreenPictureEntries would not recognise it.
std::vector<std::string> ScreenPictureFiles() {
    return {"\\HELP\\QHELPmap.gif",   "\\HELP\\QHELPcom.gif",  "\\HELP\\QHELPbuy.gif",
            "\\HELP\\QHELPstats.gif", "\\HELP\\QHELPbase.gif", "\\HELP\\unitstandard.jpg"};
}

// With false it gives what main hands to its FolderWriter, with true the six help pictures. Every
// entry falls into exactly one of the two halves, in manifest order.
std::vector<ManifestEntry> ScreenPictureEntries(bool screenPictures) {
    const std::vector<std::string> screens = ScreenPictureFiles();
    std::vector<ManifestEntry> chosen;
    // The loop keeps the returned temporary alive until it ends, so its entries can be moved out
    // instead of copied.
    for (ManifestEntry& entry : GameFolderManifest()) {
        const bool screen = std::find(screens.begin(), screens.end(), entry.Path) != screens.end();
        if (screen == screenPictures) chosen.push_back(std::move(entry));
    }
    return chosen;
}

// Takes the mission's TableNumber, not its Number, and adds no leading zeros: table 3 gives
// "\BIN\BAZ\SK3.OBJ".
std::string ScoreTableFile(int tableNumber) {
    return "\\BIN\\BAZ\\SK" + std::to_string(tableNumber) + ".OBJ";
}

// The number is used as an index unchecked, so it must lie within the catalogue. A type with an
// empty Picture would give a path ending in "\.bin"; the loops here and in main skip such types
// first.
std::string UnitPicturePath(int unitNumber) {
    const UnitType& type = UnitCatalogue[unitNumber];
    return "\\SLI\\ROB\\" + std::string(type.PictureFolder.View()) + "\\" + std::string(type.Picture.View()) +
           ".bin";
}

// The order of the groups matters only where two paths name the same file: the first entry wins,
// with its spelling, format and size.
std::vector<ManifestEntry> GameFolderManifest() {
    using F = FileFormat;
    std::vector<ManifestEntry> list;

    // Shared strips and glyphs, read once at start.
    Strip(list, "\\SLI\\il\\MR_SYMBOL.BMP", 28, 20, 4, 5);
    Strip(list, "\\SLI\\IL\\MR_BUM.BMP", 42, 42, 4, 6);
    Strip(list, "\\SLI\\IL\\MR_CIN.BMP", 15, 31, 2, 6);
    Strip(list, "\\SLI\\IL\\MR_ZAS.BMP", 20, 13, 17, 7);
    Strip(list, "\\SLI\\il\\MR_AROW.BMP", 20, 20, 1, 4);
    // The cell sizes of this strip and the next, 15 and 12, are those main passes to
    // DrawStationStrip. Five cells in a row make pictures of 79 x 15 and 64 x 12.
    Strip(list, "\\SLI\\il\\MR_BAZE.BMP", 15, 15, 1, 5);
    Strip(list, "\\SLI\\il\\MR_BAZEml.BMP", 12, 12, 1, 5);
    Picture(list, "\\SLI\\SCR\\BT\\nESTABLISH.BMP", F::Bmp, 24, 24);
    Picture(list, "\\SLI\\SCR\\BT\\nVISIT.BMP", F::Bmp, 24, 24);
    // The sale-price panel's title bar, over its white body.
    Picture(list, "\\SLI\\SCR\\BERZA.BMP", F::Bmp, 195, 34);

    // The hub: the seven maps, the right column and its frame.
    for (int view : {1, 2, 3, 4, 5, 6, 10})
        Picture(list, "\\SLI\\SCR\\K" + std::to_string(view) + ".BMP", F::Bmp, MapWidth, MapHeight);
    Picture(list, "\\SLI\\SCR\\K00.BMP", F::Bmp, 200, 600);
    Picture(list, "\\SLI\\SCR\\LABEL\\lamV2L.BMP", F::Bmp, 200, 600);

    // Full-screen backgrounds.
    for (const char* name : {"\\SLI\\SCR\\FULL\\paris.bmp"}) Picture(list, name, F::Bmp, 800, 600);
    // Full paths are listed because the last two pictures lie directly in SCR, not in FULL.
    for (const char* name :
         {"\\SLI\\SCR\\FULL\\grad4.JPG", "\\SLI\\SCR\\FULL\\grad3.JPG", "\\SLI\\SCR\\FULL\\GRAD2.JPG",
          "\\SLI\\SCR\\FULL\\MISSION.JPG", "\\SLI\\SCR\\FULL\\NEBOhel.JPG", "\\SLI\\SCR\\FULL\\city4ads.JPG",
          "\\SLI\\SCR\\FULL\\ZEMazi.JPG", "\\SLI\\SCR\\FULL\\skyADS.JPG", "\\SLI\\SCR\\cupa.JPG",
          "\\SLI\\SCR\\BAZA1.JPG"})
        Picture(list, name, F::Jpeg, 800, 600);
    // Dialog backgrounds.
    Picture(list, "\\SLI\\SCR\\FULL\\NEBO1.JPG", F::Jpeg, 520, 360);
    Picture(list, "\\SLI\\SCR\\NEBO.jpg", F::Jpeg, 451, 285);
    Picture(list, "\\SLI\\SCR\\LOV\\bigDOL.JPG", F::Jpeg, 450, 155);
    for (const char* name : {"porLAND", "porCITY2", "porSKY", "coup", "steal", "murder", "porCITY"})
        Picture(list, std::string("\\SLI\\SCR\\POR\\") + name + ".JPG", F::Jpeg, 356, 240);
    for (int page = 1; page <= 4; ++page)
        Picture(list, "\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG", F::Jpeg, 640, 480);

    // The market's grid backgrounds, at the size of the grids.
    for (const char* name : {"alltank", "GUNS", "Abrams2", "avio1", "avojnik", "WMD", "techsec"})
        Picture(list, std::string("\\SLI\\SCR\\") + name + ".BMP", F::Bmp, 524, 233);
    Picture(list, "\\SLI\\SCR\\CARGOBUY.BMP", F::Bmp, 524, 170);

    // Money.
    for (const char* name : {"GREENdolar", "REDdolar"})
        Picture(list, std::string("\\SLI\\SCR\\LOV\\") + name + ".BMP", F::Bmp, 32, 16);
    for (const char* name : {"GREENdolarM", "REDdolarM"})
        Picture(list, std::string("\\SLI\\SCR\\LOV\\") + name + ".BMP", F::Bmp, 20, 12);
    Picture(list, "\\SLI\\SCR\\LOV\\D100.JPG", F::Jpeg, 100, 100);
    Picture(list, "\\SLI\\SCR\\LOV\\dol5000.JPG", F::Jpeg, 120, 60);
    for (const char* name : {"DOL10", "DOL100", "DOL1000", "DOL10000", "DOL100000"})
        Picture(list, std::string("\\SLI\\SCR\\LOV\\") + name + ".JPG", F::Jpeg, 200, 90);

    // Stations: drawn at half size in their 50 x 50 squares, at a quarter in the lists.
    for (int type = 1; type <= 5; ++type)
        Picture(list, "\\SLI\\SCR\\BAZ\\B" + std::to_string(type) + ".JPG", F::Jpeg, 100, 100);
    // The central bank on the battle banner of a bank robbery.
    Picture(list, "\\SLI\\SCR\\BAZ\\B20.JPG", F::Jpeg, 100, 100);
    // The frames around the station screen's panels.
    Picture(list, "\\SLI\\SCR\\BAZ\\BZlabH.BMP", F::Bmp, 284, 30);
    Picture(list, "\\SLI\\SCR\\BAZ\\BZrmLEFT.BMP", F::Bmp, 200, 450);
    Picture(list, "\\SLI\\SCR\\BAZ\\BZrmRGT.BMP", F::Bmp, 199, 415);
    Picture(list, "\\SLI\\SCR\\BAZ\\bzTRAN.BMP", F::Bmp, 120, 265);

    // Panels, labels and frames.
    Picture(list, "\\SLI\\SCR\\LABEL\\RAMme.BMP", F::Bmp, 216, 202);
    Picture(list, "\\SLI\\SCR\\LABEL\\labESC.BMP", F::Bmp, 600, 15);
    Picture(list, "\\SLI\\SCR\\TRAM.bmp", F::Bmp, 85, 50);
    Picture(list, "\\SLI\\SCR\\LABEL\\LOGO.BMP", F::Bmp, 260, 90);
    Picture(list, "\\SLI\\SCR\\LABEL\\LUK.BMP", F::Bmp, 120, 12);
    Picture(list, "\\SLI\\SCR\\LABEL\\PRbox.BMP", F::Bmp, 120, 60);
    Picture(list, "\\SLI\\SCR\\LABEL\\PRlamD.BMP", F::Bmp, 14, 90);
    Picture(list, "\\SLI\\SCR\\LABEL\\PRlamL.BMP", F::Bmp, 14, 90);
    Picture(list, "\\SLI\\SCR\\LABEL\\lamH1.BMP", F::Bmp, 190, 14);
    Picture(list, "\\SLI\\SCR\\LABEL\\igrLAM1.BMP", F::Bmp, 120, 190);
    Picture(list, "\\SLI\\SCR\\LABEL\\igrLAM2.BMP", F::Bmp, 440, 130);
    Picture(list, "\\SLI\\SCR\\LABEL\\RAMigr.BMP", F::Bmp, 350, 130);
    Picture(list, "\\SLI\\SCR\\ramIGR2.bmp", F::Bmp, 800, 140);
    Picture(list, "\\SLI\\SCR\\ramComDep.BMP", F::Bmp, 483, 17);
    Picture(list, "\\SLI\\SCR\\COMram.JPG", F::Jpeg, 226, 118);

    // Flights: sprites for every count pair, facing right and left, and the enemies.
    for (const char* facing : {"AV", "RAV"})
        for (int a = 0; a <= 5; ++a)
            for (int b = 0; b <= 5; ++b)
                Picture(list,
                        "\\SLI\\SCR\\LET\\" + std::string(facing) + std::to_string(a) + std::to_string(b) +
                            ".BMP",
                        F::Bmp, 110, 60);
    // Numbered from 1, unlike the counts above, which start at 0 and give 2 * 6 * 6 = 72 sprites,
    // "AV00" to "RAV55".
    for (int k = 1; k <= 3; ++k)
        Picture(list, "\\SLI\\SCR\\LET\\EN" + std::to_string(k) + ".BMP", F::Bmp, 60, 30);

    // Unit pictures and portraits.
    Picture(list, "\\SLI\\ROB\\BLANK.bin", F::Jpeg, UnitPictureSize, UnitPictureSize);
    // Entry 0 only supplies the last index. Unused numbers and types without a picture are passed
    // over, and types that share a picture repeat its path until the last step removes the
    // repeats. The content is listed as Jpeg despite the ".bin" ending.
    for (int number = 1; number <= UnitCatalogue[0].Number; ++number)
        if (UnitCatalogue[number].Number != 0 && !UnitCatalogue[number].Picture.View().empty())
            Picture(list, UnitPicturePath(number), F::Jpeg, UnitPictureSize, UnitPictureSize);

    // Sounds.
    for (const char* name :
         {"1CLICK.wav", "1_rafal.WAV", "1_art20.WAV", "1_art26.WAV", "1_art25.WAV", "1_art30.WAV",
          "1_jet.WAV", "1_MGun4.WAV", "1_jetF.WAV", "1_jetB.WAV", "1_kiss.WAV", "1_LAW.WAV", "1_crimi.WAV",
          "1_Mgun3.WAV", "1_Mgun1.WAV", "1_Mgun2.WAV", "1_agent.WAV", "1_art05.WAV"})
        list.push_back({std::string("\\EFF\\") + name, F::Wav});

    // Help.
    for (const std::string& path : ScreenPictureFiles())
        if (path.ends_with(".gif"))
            Picture(list, path, F::Gif, 700, 525);
        else
            Picture(list, path, F::Jpeg, 310, 114);
    // The folder is in small letters here and in capitals for the pictures. Both spellings stay in
    // the list, since only whole paths are compared.
    list.push_back({"\\help\\help.htm", F::Html});
    list.push_back({"\\help\\submit.htm", F::Html});

    // The names last confirmed and an empty score table for every mission.
    list.push_back({"\\BIN\\BAZ\\NAME.OBJ", F::Data, 0, 0, 0, 0, 0, 0, NameFileSize});
    // Missions with the same TableNumber produce the same path, which the step below reduces to
    // one entry. The six zeros fill the picture and grid fields, so that the size lands in Bytes.
    for (const ScenarioRecord& scenario : Scenarios)
        if (scenario.Number != 0)
            list.push_back(
                {ScoreTableFile(scenario.TableNumber), F::Data, 0, 0, 0, 0, 0, 0, ScoreTableBytes});

    // One entry per file, whatever the letter case of its name.
    std::set<std::string> seen;
    std::vector<ManifestEntry> unique;
    // insert reports true only for a key not seen before, so the first spelling is kept and the
    // order of the list is preserved. The key is made before the entry is moved away.
    for (ManifestEntry& entry : list)
        if (seen.insert(Folded(entry.Path)).second) unique.push_back(std::move(entry));
    return unique;
}
