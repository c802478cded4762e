// Writes the default game folder: datapack NATURAL_EARTH_FOLDER GAME_FOLDER CONTACT_SHEET.PNG
#include "contact_sheet.h"
#include "core/game_records.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"
#include "core/unit_type.h"
#include "flag_strip.h"
#include "folder_writer.h"
#include "frontend/name_file.h"
#include "frontend/save_game.h"
#include "frontend/score_tables.h"
#include "help_pages.h"
#include "icon_strips.h"
#include "map_drawing.h"
#include "scenery.h"
#include "sound_effects.h"
#include "unit_pictures.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    // The program name and three paths make four. Qt options such as -platform would count as
    // well, so they end here with exit code 2 before Qt can take them out of argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: datapack NATURAL_EARTH_FOLDER GAME_FOLDER CONTACT_SHEET.PNG\n");
        return 2;
    }
    // Has to exist before text is drawn: DrawMapView writes the region names of view 10 with a
    // QFont, which Qt supports only under a QGuiApplication.
    QGuiApplication toolkit(argc, argv);
    try {
        // Comes before the folder is set up, because the manifest behind ScreenPictureEntries and
        // the loops below walk the unit catalogue and the mission list.
        InitGameData();
        // The pictures of the game's screens follow, from the folder written here.
        FolderWriter folder(argv[2], ScreenPictureEntries(false));

        const std::vector<WorldOutline> outlines = ReadWorldOutlines(argv[1]);
        // Views 7 to 9 have no projection, and DrawMapView throws for such a view. The manifest
        // lists the same seven.
        for (int view : {1, 2, 3, 4, 5, 6, 10})
            folder.Picture("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP", DrawMapView(view, outlines));

        folder.Picture("\\SLI\\IL\\MR_ZAS.BMP", DrawFlagStrip());
        folder.Picture("\\SLI\\il\\MR_SYMBOL.BMP", DrawSymbolStrip());
        folder.Picture("\\SLI\\IL\\MR_BUM.BMP", DrawExplosionStrip());
        folder.Picture("\\SLI\\IL\\MR_CIN.BMP", DrawRankStrip());
        folder.Picture("\\SLI\\il\\MR_AROW.BMP", DrawArrowStrip());
        folder.Picture("\\SLI\\il\\MR_BAZE.BMP", DrawStationStrip(15));
        folder.Picture("\\SLI\\il\\MR_BAZEml.BMP", DrawStationStrip(12));

        folder.Picture("\\SLI\\ROB\\BLANK.bin", DrawBlankPicture());
        // Entry 0 is not drawn; its Number is the last index to visit. The manifest skips entries
        // by the same test, so change both together.
        for (int number = 1; number <= UnitCatalogue[0].Number; ++number)
            if (UnitCatalogue[number].Number != 0 && !UnitCatalogue[number].Picture.View().empty())
                folder.Picture(UnitPicturePath(number), DrawUnitPicture(number));

        DrawScenery(folder);
        WriteSoundEffects(folder);
        WriteHelpPages(folder);

        // The game's own files, written by its own code into the new folder.
        GameFolder = std::filesystem::absolute(argv[2]).string();
        SaveFolder(); // made empty, for the saved games
        folder.Data("\\BIN\\BAZ\\NAME.OBJ", WriteDefaultNameFile);
        for (const ScenarioRecord& scenario : Scenarios)
            if (scenario.Number != 0)
                folder.Data(ScoreTableFile(scenario.TableNumber),
                            [&] { WriteEmptyScoreTable(scenario.TableNumber); });
        folder.Finish();
        WriteContactSheet(folder, argv[3]);
    } catch (const std::exception& error) {
        // An exception from a step above, Finish included, skips the contact sheet and gives exit
        // code 1. A map view without a projection, for example, prints "datapack: no map view 7".
        std::fprintf(stderr, "datapack: %s\n", error.what());
        return 1;
    }
    return 0;
}
