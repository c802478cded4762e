/*
 * Works out which catalogue pictures decorate the main menu, where they stand and how far they are
 * shrunk when decoded. It only computes places and numbers; looking for picture files is left to
 * the hasPicture function the caller passes in.
 */
#include "frontend/main_menu_rules.h"

#include "core/game_setup.h"
#include "core/unit_catalogue.h"

const std::array<const char*, 9> MenuGridItemNames{"F-16A Falcon", "Commando",   "Schulz",
                                                   "Maribino",     "MICRO UZI",  "SAM-6",
                                                   "LAV 300",      "Learjet 35", "Fontanetti"};

MenuSpot MenuGridItemPlace(int k, int x0, int y0) {
    // Item 6 falls in the second column and third row, at (x0 + 53, y0 + 106).
    return {x0 + 53 * ((k - 1) / 3), y0 + 53 * ((k - 1) % 3)};
}

int MenuGridJpegScale(int width) {
    return width > 55 ? 2 : 1;
}

std::vector<FriezeSquare> MenuFriezeSquares(u8 mode, const std::function<bool(u16)>& hasPicture) {
    std::vector<FriezeSquare> squares;
    switch (mode) {
    case 0:
        for (int i = 0; i <= 40; ++i) {
            FriezeSquare square{{2 + 27 * i, 571}};
            // The first picture at or after the start number wins, so neighbouring squares show
            // the same type when a gap in the pictures is wider than 12 numbers.
            for (int number = 50 + 12 * i; number <= HighestUnitNumber; ++number)
                if (hasPicture(static_cast<u16>(number))) {
                    square.TypeNumber = static_cast<u16>(number);
                    break;
                }
            squares.push_back(square);
        }
        break;
    case 1:
        for (int i = 0; i <= 8; ++i)
            squares.push_back({{433 + 27 * i, 96}, static_cast<u16>(411 - 2 * i), false});
        break;
    case 2:
        for (int i = 0; i <= 39; ++i) squares.push_back({{2 + 27 * i, 543}, static_cast<u16>(395 + i), true});
        break;
    default: break;
    }
    return squares;
}

int MenuFriezeJpegScale(int width) {
    return width < 56 ? 2 : 4;
}

MenuSpot FriezePictureCorner(MenuSpot place, int width, int height) {
    // A picture larger than the square gets a negative shift and sticks out on both sides: a width
    // of 35 starts 5 pixels to the left.
    return {place.X + (25 - width) / 2, place.Y + (25 - height) / 2};
}

void ResetGameBeforeMenu() {
    ResetGameData();
}
