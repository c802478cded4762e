// The picture of the game's goods on the main menu: which catalogue items the
// grid and the three friezes show, and where.
#pragma once

#include "core/game_records.h"

#include <array>
#include <functional>
#include <vector>

// The nine grid items, by name; the numbers they have in the catalogue.
extern const std::array<const char*, 9> MenuGridItemNames;

struct MenuSpot {
    int X = 0, Y = 0;
    friend bool operator==(const MenuSpot&, const MenuSpot&) = default;
};
// Item k (1..9) of the grid at (x0, y0): three columns of three, top to bottom.
MenuSpot MenuGridItemPlace(int k, int x0, int y0);
// A grid item wider than 55 pixels is decoded at half size.
int MenuGridJpegScale(int width);

struct FriezeSquare {
    MenuSpot Place;
    u16 TypeNumber = 0;           // 0: nothing to show, the square stays black
    bool SkipWhenMissing = false; // mode 2 leaves out a square whose picture is missing
};
// The squares of frieze mode 0, 1 or 2. hasPicture tells whether a
// catalogue type's picture file exists; mode 0 searches with it from
// 50 + 12 i up to the catalogue's last number, mode 1 shows its numbers
// without looking (a missing picture is an error).
std::vector<FriezeSquare> MenuFriezeSquares(u8 mode, const std::function<bool(u16)>& hasPicture);
// Frieze pictures narrower than 56 pixels are decoded at half size, others at a quarter.
int MenuFriezeJpegScale(int width);
// The top left corner of a decoded picture of w x h centred in the 25 x 25 square at place.
MenuSpot FriezePictureCorner(MenuSpot place, int width, int height);

// Every way back to the main menu resets the game records once through here.
void ResetGameBeforeMenu();
