// The mission's objective drawn on a window: the sentence and, for some
// goals, a picture beside it.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"

// Draws the objective sentence (at most 35 characters) in yellow with a
// black shadow at (textX, textY). The quick profit shows a banknote near
// (pictureX, pictureY); the hunt shows "Target", the region the target hides
// in (location: 0 the whole world, 201..206 a region) and the target's card.
// The canvas's font, pen and brush are given back.
void DrawMissionObjective(u8 goal, u16 target, u16 amount, u16 days, Canvas& canvas, int textX, int textY,
                          int pictureX, int pictureY, u8 location, bool withTime);
