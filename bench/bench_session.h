// What a run over the player screens sets up in the current game folder (the
// benchmarks, the screen dump and the help's pictures of the screens): the
// recording services (a picture that fails must not wait on a real message
// box), a still clock, every window of the program, and a mission under way.
#pragma once

#include "screen_scenes.h"

#include "core/game_setup.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "platform/application.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"
#include "platform/stage.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <cstdio>

// What the stage's window shows now: its backing store, as the window system
// gets it, with every control on it; a null picture before the window is shown.
inline QImage StageFrame() {
    QBackingStore* store = TheStage().Window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->copy() : QImage();
}

struct BenchSession {
    RecordingDialogs boxes;
    RecordingSound sound;
    FakeClock clock;
    RecordingScreen screen;

    BenchSession() {
        SetDialogs(&boxes);
        SetSound(&sound);
        SetClock(&clock);
        SetScreen(&screen);
        InitGameData(LoadSharedImages);
        CreateGameWindows();
        screen_scenes::StartMission();
    }
    // Says which message boxes the run would have shown, then frees the
    // windows and the stage before the services they use.
    ~BenchSession() {
        for (const RecordedMessage& message : boxes.Messages)
            std::fprintf(stderr, "message shown: %s\n", message.Text.c_str());
        Application.FreeForms();
        SetScreen(nullptr);
        SetClock(nullptr);
        SetSound(nullptr);
        DestroyStage();
    }
};
