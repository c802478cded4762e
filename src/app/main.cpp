// The program: the game's start-up set-up, the application object, the 31
// windows and the message loop. The game folder is the current directory.
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/windows/shared_images.h"
#include "frontend/save_game.h"
#include "frontend/windows/game_folder_check.h"
#include "frontend/windows/window_set.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    QApplication toolkit(argc, argv);

    // The modules' own set-up, before any window exists; a game folder that
    // is missing or lacks a file ends the program with its report.
    std::error_code error;
    const std::string report = StartInGameFolder(std::filesystem::current_path(error).string(), [] {
        InitStatusColours();
        InitGameData(LoadSharedImages);
    });
    if (!report.empty()) {
        std::fprintf(stderr, "KRVSE: %s\n", report.c_str());
        ShowErrorBox(report);
        return 1;
    }

    Application.Initialize();
    Application.Title = "KRVSE";
    CreateGameWindows();
    BuildFileDialogsAhead(SaveFolder());
    Application.Run();

    Application.Shutdown();
    return 0;
}
