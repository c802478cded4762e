/*
 * Spaces points along the longer axis and moves the other axis by a fixed whole number of pixels
 * per point. From (0,0) to (100,40) with step 10 it gives 9 points, the last at (90,36).
 */
#include "core/line_points.h"

#include <algorithm>
#include <cstdlib>

LinePoints ComputeLinePoints(u16 x1, u16 y1, u16 x2, u16 y2, u8 step) {
    LinePoints points;
    if (step == 0) return points;
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const bool alongX = dx >= dy;
    const int length = alongX ? dx : dy;
    const int other = alongX ? dy : dx;
    int n = length / step;
    if (n == 0 || length <= step) return points;
    if (length % step < 3) --n;
    if (n == 0) return points;
    n = std::min(n, MaxLinePoints);

    const int sx = dx == 0 ? 1 : (x2 > x1 ? 1 : -1);
    const int sy = dy == 0 ? 1 : (y2 > y1 ? 1 : -1);
    // The division drops fractions: 45 across over 100 along at step 10 gives 4 per point.
    const int otherStep = other == 0 ? 0 : (other * step) / length;
    const int stepX = alongX ? step : otherStep;
    const int stepY = alongX ? otherStep : step;
    for (int k = 1; k <= n; ++k) points[k] = {x1 + sx * stepX * k, y1 + sy * stepY * k};
    points[0].x = n;
    return points;
}
