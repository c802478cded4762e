// The fonts the game names and how big they are drawn. Drawn text follows the
// FontScale rule: a nominal size is drawn at FontScale times the size, rounded
// to the nearest integer with halves to even. Sizes are points, turned into
// pixels with the pixels per inch of the screen, as on the original desktop;
// FontScale exists to undo a larger setting there.
#pragma once

#include "core/game_records.h"

#include <QFont>
#include <string>

enum FontStyle : u8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct GameFont {
    std::string Name = "Arial";
    int Size = 8;        // points
    int PixelHeight = 0; // when above 0 it is the size, in pixels, and the scale is not applied
    u8 Style = 0;        // FontStyle bits
    Colour Color = 0;
    bool Scaled = true; // false: drawn at its own size without FontScale

    friend bool operator==(const GameFont&, const GameFont&) = default;
};

// R(FontScale x size): the drawn size of a nominal size.
int ScaledFontSize(int nominal);

// The pixels per inch that turn points into pixels; set once at start from the screen.
void SetFontPixelsPerInch(int pixelsPerInch);
int FontPixelsPerInch();

// The size in pixels a game font is drawn at.
int FontPixelSize(const GameFont& font);

// The Qt font for a game font: "Arial", "Courier New" (also spelt "CURIER NEW")
// and "Times New Roman" become their metric twins of the Liberation family.
QFont ToQFont(const GameFont& font);
