// What a run over the player screens sets up in the current game folder: the
// recording services (a picture that fails must not wait on a real message
// box), a still clock, every window of the program, and a mission under way.
#pragma once

#include "screen_scenes.h"

#include "core/game_setup.h"
#include "core/sound_output.h"
#include "core/system_clock.h"
#include "core/windows/shared_images.h"
#include "platform/recording_fakes.h"
#include "platform/screen_service.h"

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
};
