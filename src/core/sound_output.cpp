/*
 * Keeps one current output, at first a do-nothing object, so callers need no null check.
 */
#include "core/sound_output.h"

namespace {
class Silence : public SoundOutput {
  public:
    void Play(const std::string&) override {}
};
Silence silence;
SoundOutput* current = &silence;
} // namespace

SoundOutput& Sound() {
    return *current;
}

void SetSound(SoundOutput* output) {
    current = output ? output : &silence;
}
