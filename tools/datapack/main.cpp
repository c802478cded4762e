// Writes the default game folder: datapack NATURAL_EARTH_FOLDER GAME_FOLDER CONTACT_SHEET.PNG
#include "contact_sheet.h"
#include "core/countries.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"
#include "folder_writer.h"
#include "map_drawing.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: datapack NATURAL_EARTH_FOLDER GAME_FOLDER CONTACT_SHEET.PNG\n");
        return 2;
    }
    QGuiApplication toolkit(argc, argv);
    try {
        BuildCategoryTables();
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
        BuildCountryTable();
        FolderWriter folder(argv[2], GameFolderManifest());
        const std::vector<WorldOutline> outlines = ReadWorldOutlines(argv[1]);
        for (int view : {1, 2, 3, 4, 5, 6, 10})
            folder.Picture("\\SLI\\SCR\\K" + std::to_string(view) + ".BMP", DrawMapView(view, outlines));
        WriteContactSheet(folder, argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datapack: %s\n", error.what());
        return 1;
    }
    return 0;
}
