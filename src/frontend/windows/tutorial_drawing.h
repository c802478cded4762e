// The tutorial's marks that other screens draw: the red badge and the hint arrow.
#pragma once

#include "core/game_records.h"
#include "platform/canvas.h"

// " TUTORIAL " in yellow on red at (x, y).
void DrawTutorialBadge(u16 x, u16 y, Canvas& canvas);
// A red triangle with a yellow outline, its tip at (x, y); direction 1 left,
// 2 up, 3 right, 4 down; size 0, 1 or 2 for the three lengths.
void DrawHintArrow(u16 x, u16 y, u8 direction, Canvas& canvas, u8 size);
