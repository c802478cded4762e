// Where the game's sounds go. Without a window system the game is silent;
// the windows install the real output.
#pragma once

#include <string>

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts a wave file without waiting; a new sound replaces the one playing.
    virtual void Play(const std::string& path) = 0;
};

SoundOutput& Sound();
// Installs an output (not owned); nullptr brings back silence.
void SetSound(SoundOutput* output);
