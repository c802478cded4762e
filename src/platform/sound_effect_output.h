// The game's sounds through Qt Multimedia: asynchronous, a new sound replaces
// the one playing, and silence when the file or the audio device is missing.
#pragma once

#include "core/sound_output.h"

#include <memory>

class QSoundEffect;

class SoundEffectOutput : public SoundOutput {
  public:
    SoundEffectOutput();
    ~SoundEffectOutput() override;
    void Play(const std::string& path) override;

  private:
    std::unique_ptr<QSoundEffect> effect_;
};
