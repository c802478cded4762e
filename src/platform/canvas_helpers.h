// The few drawing steps every window repeats: a font, a box or an area in one
// colour, a text on a clear background, a shadowed text.
#pragma once

#include "core/colours.h"
#include "platform/canvas.h"

#include <string_view>

// A font of a nominal size; the canvas scales it by FontScale when it draws.
inline GameFont FontOf(const char* name, int size, u8 style, Colour colour) {
    GameFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.Color = colour;
    return font;
}

// A fresh font on the canvas, nothing kept of the one before.
inline void SetCanvasFont(Canvas& canvas, const char* name, int size, u8 style, Colour colour) {
    canvas.Font = FontOf(name, size, style, colour);
}

// The area in one colour, without an outline; the brush stays solid.
inline void FillArea(Canvas& canvas, const Rect& area, Colour colour) {
    canvas.Brush = CanvasBrush{colour, BrushStyle::Solid};
    canvas.FillRect(area);
}

// A rectangle with its outline and fill in one colour.
inline void SolidBox(Canvas& canvas, const Rect& rect, Colour colour) {
    canvas.Pen = CanvasPen{colour, 1, PenMode::Copy};
    canvas.Brush = CanvasBrush{colour, BrushStyle::Solid};
    canvas.Rectangle(rect);
}

inline void ClearText(Canvas& canvas, int x, int y, std::string_view text) {
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
}

inline void TextEndingAt(Canvas& canvas, int right, int y, std::string_view text) {
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

// The text in colour over its shadow one pixel below and right; the font keeps colour.
inline void ShadowedText(Canvas& canvas, int x, int y, std::string_view text, Colour shadow, Colour colour) {
    canvas.Font.Color = shadow;
    canvas.TextOut(x + 1, y + 1, text);
    canvas.Font.Color = colour;
    canvas.TextOut(x, y, text);
}
