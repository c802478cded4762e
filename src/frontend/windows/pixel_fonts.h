// The control fonts the front-end layouts give as pixel heights.
#pragma once

#include "platform/game_font.h"

inline GameFont ArialPixels(int height, u8 style, Colour colour) {
    GameFont font;
    font.Name = "Arial";
    font.PixelHeight = height;
    font.Style = style;
    font.Color = colour;
    return font;
}
