// The program: the game's start-up set-up, the application object, the 31
// windows and the message loop. The game folder is the current directory.
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/window_set.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication toolkit(argc, argv);

    // The modules' own set-up, before any window exists; a failure here ends
    // the program with its report.
    try {
        InitStatusColours();
        InitGameData(LoadSharedImages);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "KRVSE: %s\n", error.what());
        ShowErrorBox(error.what());
        return 1;
    }

    Application.Initialize();
    Application.Title = "KRVSE";
    CreateGameWindows();
    Application.Run();

    Application.Shutdown();
    return 0;
}
