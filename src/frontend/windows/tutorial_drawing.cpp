/*
 * Paints the red badge and the hint arrow onto whatever canvas the caller passes, each under a
 * CanvasStateGuard so that the caller's font, pen and brush settings survive. The arrow's size
 * picks a row of a fixed table, and its direction decides on which side of the tip the base of the
 * triangle lies.
 */
#include "frontend/windows/tutorial_drawing.h"

#include "platform/canvas_helpers.h"
#include "platform/canvas_state.h"

#include <iterator>
#include <vector>

namespace {

struct ArrowSize {
    int Length, Width;
};
constexpr ArrowSize ArrowSizes[] = {{25, 12}, {50, 24}, {70, 32}};
} // namespace

void DrawTutorialBadge(u16 x, u16 y, Canvas& canvas) {
    CanvasStateGuard keep(canvas);
    SetCanvasFont(canvas, "Arial", 8, fsBold, Yellow);
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = Red;
    canvas.TextOut(x, y, " TUTORIAL ");
}

// An unknown direction or size draws nothing.
void DrawHintArrow(u16 x, u16 y, u8 direction, Canvas& canvas, u8 size) {
    if (size >= std::size(ArrowSizes) || direction < 1 || direction > 4) return;
    const int length = ArrowSizes[size].Length;
    // Half the base goes to either side of the tip: size 0 is 25 long and 12 wide, so direction 1
    // at (100, 50) gets base corners at (125, 44) and (125, 56).
    const int half = ArrowSizes[size].Width / 2;
    const int tipX = x, tipY = y;
    std::vector<Point> triangle{{tipX, tipY}};
    switch (direction) {
    case 1:
        triangle.insert(triangle.end(), {{tipX + length, tipY - half}, {tipX + length, tipY + half}});
        break;
    case 2:
        triangle.insert(triangle.end(), {{tipX - half, tipY + length}, {tipX + half, tipY + length}});
        break;
    case 3:
        triangle.insert(triangle.end(), {{tipX - length, tipY - half}, {tipX - length, tipY + half}});
        break;
    case 4:
        triangle.insert(triangle.end(), {{tipX - half, tipY - length}, {tipX + half, tipY - length}});
        break;
    }
    CanvasStateGuard keep(canvas);
    canvas.Pen = CanvasPen{Yellow, 1, PenMode::Copy};
    canvas.Brush = CanvasBrush{Red, BrushStyle::Solid};
    canvas.Polygon(triangle);
}
