// Installs recording dialogs for one test and gives back the ones before.
#pragma once

#include "platform/recording_fakes.h"

struct ScopedDialogs : RecordingDialogs {
    ScopedDialogs() : previous(&Dialogs()) { SetDialogs(this); }
    ~ScopedDialogs() override { SetDialogs(previous); }
    DialogService* previous;
};
