// The program's start in a game folder for one test: the folder as current
// directory, the start-up chain with the shared pictures, the 31 windows, and
// a fake clock and screen; everything is given back afterwards.
#pragma once

#include "../../platform/scoped_dialogs.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "frontend/windows/window_set.h"
#include "generated_game_folder.h"
#include "platform/application.h"
#include "platform/recording_fakes.h"

#include <filesystem>

class GameFolderSession {
  public:
    explicit GameFolderSession(const std::filesystem::path& folder)
        : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
        SetClock(&clock);
        SetScreen(&screen);
        InitGameData(LoadSharedImages);
        CreateGameWindows();
    }
    ~GameFolderSession() {
        Application.FreeForms();
        SetScreen(nullptr);
        SetClock(nullptr);
        std::filesystem::current_path(before_);
    }
    GameFolderSession(const GameFolderSession&) = delete;
    GameFolderSession& operator=(const GameFolderSession&) = delete;

    ScopedDialogs dialogs;
    FakeClock clock;
    RecordingScreen screen;

  private:
    std::filesystem::path before_;
};
