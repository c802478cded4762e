// The small marks several screens draw: the side arrow, the shadow frame of
// a dialog and the credit line of a background picture.
#include "campaign/side_panel_rules.h"
#include "campaign/windows/panel_drawing.h"
#include "campaign/windows/side_panels.h"
#include "platform/canvas_state.h"

void DrawSideArrow(u16 x, u16 y, u8 size, u8 direction, Canvas& canvas, Colour colour) {
    const CanvasStateGuard keep(canvas);
    const int tip = direction == 1 ? x - size : x + size;
    canvas.Pen = CanvasPen{colour, 1, PenMode::Copy};
    canvas.Brush = CanvasBrush{colour, BrushStyle::Solid};
    canvas.Polygon({{x, y}, {x, y + 2 * size}, {tip, y + size}});
}

void DrawShadowFrame(Canvas& canvas, u16 width, u16 height) {
    const CanvasStateGuard keep(canvas);
    canvas.Pen = CanvasPen{Black, 3, PenMode::Copy};
    canvas.MoveTo(0, height - 2);
    canvas.LineTo(width - 2, height - 2);
    canvas.LineTo(width - 2, 0);
}

void DrawImageCredit(u16 x, u16 y, Canvas& canvas, Colour fontColour, Colour backColour, u8 caption) {
    const CanvasStateGuard keep(canvas);
    canvas.Brush.Color = backColour;
    SetCanvasFont(canvas, "ARIAL", 7, 0, fontColour);
    ClearText(canvas, x, y, ImageCreditText(caption));
}
