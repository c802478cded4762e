// The few drawing steps every side panel repeats: a font, a text on a clear
// background, a box in one colour and a country's flag.
#pragma once

#include "core/countries.h"
#include "core/windows/shared_images.h"
#include "platform/canvas.h"

#include <string_view>

constexpr Colour PanelBlack = RGB(0, 0, 0);
constexpr Colour PanelGrey = RGB(128, 128, 128);
constexpr Colour PanelSilver = RGB(192, 192, 192);
constexpr Colour PanelYellow = RGB(255, 255, 0);
constexpr Colour PanelRed = RGB(255, 0, 0);
constexpr Colour PanelGreen = RGB(0, 128, 0);
constexpr Colour PanelNavy = RGB(0, 0, 128);
constexpr Colour PanelBlue = RGB(0, 0, 255);
constexpr Colour PanelWhite = RGB(255, 255, 255);

// A nominal size; the canvas scales it by FontScale when it draws.
inline void SetPanelFont(Canvas& canvas, const char* name, int size, u8 style, Colour colour) {
    canvas.Font = GameFont{};
    canvas.Font.Name = name;
    canvas.Font.Size = size;
    canvas.Font.Style = style;
    canvas.Font.Color = colour;
}

inline void ClearText(Canvas& canvas, int x, int y, std::string_view text) {
    canvas.Brush.Style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
}

// A rectangle with its outline and fill in one colour.
inline void PanelBox(Canvas& canvas, const Rect& rect, Colour colour) {
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 1;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Brush.Color = colour;
    canvas.Rectangle(rect);
}

// A country without a flag of its own (none, or a number past the strip) shows none.
inline void DrawCountryFlag(Canvas& canvas, int x, int y, u8 country) {
    if (!Countries.Contains(country)) return;
    const int cell = Countries[country].FlagNumber - 1;
    if (cell >= 0 && cell < FlagImages.Count()) FlagImages.Draw(canvas, x, y, cell);
}
