// The intermediate positions of an animated move across a window.
#pragma once

#include "core/game_records.h"

struct LinePoint {
    i32 x = 0;
    i32 y = 0;

    friend bool operator==(const LinePoint&, const LinePoint&) = default;
};

constexpr int MaxLinePoints = 50;
// Element 0's x holds the number of points n; elements 1..n are the points.
using LinePoints = BoundedArray<LinePoint, 0, MaxLinePoints>;

// Points every step pixels along the main axis from (x1, y1) towards
// (x2, y2); the end point is never one, and the last lies at least 3 pixels
// before it. A step of 0 gives no points; at most 50 points.
LinePoints ComputeLinePoints(u16 x1, u16 y1, u16 x2, u16 y2, u8 step);
