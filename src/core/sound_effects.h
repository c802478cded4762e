// The unit and click sounds.
#pragma once

#include "core/game_records.h"

// The code of the click sound that most commands play first.
constexpr u16 ClickSound = 60000;

// Plays the sound of a catalogue unit's kind, or the click for ClickSound.
// Codes and kinds without a sound play nothing.
void PlaySoundEffect(u16 code);
