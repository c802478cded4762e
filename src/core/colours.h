// The sixteen standard colours by their usual names, for every window and for
// the rules that store a colour in a record.
#pragma once

#include "core/game_records.h"

constexpr Colour Black = RGB(0, 0, 0);
constexpr Colour Maroon = RGB(128, 0, 0);
constexpr Colour Green = RGB(0, 128, 0);
constexpr Colour Olive = RGB(128, 128, 0);
constexpr Colour Navy = RGB(0, 0, 128);
constexpr Colour Purple = RGB(128, 0, 128);
constexpr Colour Teal = RGB(0, 128, 128);
constexpr Colour Grey = RGB(128, 128, 128);
constexpr Colour Silver = RGB(192, 192, 192);
constexpr Colour Red = RGB(255, 0, 0);
constexpr Colour Lime = RGB(0, 255, 0);
constexpr Colour Yellow = RGB(255, 255, 0);
constexpr Colour Blue = RGB(0, 0, 255);
constexpr Colour Fuchsia = RGB(255, 0, 255);
constexpr Colour Aqua = RGB(0, 255, 255);
constexpr Colour White = RGB(255, 255, 255);
