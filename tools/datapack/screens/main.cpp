// Draws the help's pictures of the game's screens and cards into a written
// game folder with the game's own windows: help_screens GAME_FOLDER CONTACT_SHEET.PNG
#include "bench_session.h"
#include "card_picture.h"
#include "contact_sheet.h"
#include "folder_writer.h"
#include "quick_help_picture.h"
#include "screen_shots.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

// Returns 2 for wrong arguments and 1 when drawing or writing throws, with the reason on stderr.
int main(int argc, char** argv) {
    // Has to be set before QApplication is built, which picks its platform then. A value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: help_screens GAME_FOLDER CONTACT_SHEET.PNG\n");
        return 2;
    }
    try {
        // Both paths are made absolute before the working directory changes, or a relative sheet
        // path would end up inside the game folder.
        const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
        const std::string sheet = std::filesystem::absolute(argv[2]).string();
        std::filesystem::current_path(folder);
        InitGameData();
        FolderWriter writer(folder.string(), ScreenPictureEntries(true));
        // Pictures are gathered first and handed to the writer only after the session's block has
        // ended, so an exception from any screen comes before the first writer.Picture call.
        std::vector<std::pair<std::string, QImage>> drawn;
        {
            const BenchSession session;
            PrepareSampleMission();
            for (const std::string& file : ScreenPictureFiles()) {
                // Names with another ending are passed over; the unit card's JPEG is added
                // separately after the loop.
                if (!file.ends_with(".gif")) continue;
                const ScreenShot shot = ShootQuickHelpScreen(file);
                drawn.emplace_back(file, DrawQuickHelpPicture(QuickHelpText(file), QuickHelpAccent(file),
                                                              shot.Screen, shot.Parts));
            }
            drawn.emplace_back("\\HELP\\unitstandard.jpg", DrawCardPicture(ShootUnitCard(), UnitCardKey()));
            // A message box raised while the screens were set up or shot makes the whole run fail.
            if (!session.boxes.Messages.empty()) throw std::runtime_error("a screen showed a message box");
        }
        for (const auto& [file, picture] : drawn) writer.Picture(file, picture);
        writer.Finish();
        DrawScreenPicturesOnContactSheet(sheet, drawn);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "help_screens: %s\n", error.what());
        return 1;
    }
    return 0;
}
