// The tutorial's pages: the text lines of each page, the pictures and hint
// arrows some pages draw on the tutorial window before their text, and the
// guide character shown in the window's corner.
#pragma once

#include "core/bounded.h"
#include "core/game_records.h"

#include <string_view>
#include <vector>

constexpr int TutorialLineSlots = 12;

// One line slot of a page; a slot with no text draws nothing.
struct TutorialLine {
    std::string_view Text;
    u16 X = 0, Y = 0;
    u8 Size = 0; // nominal; 0 stands for 11
    bool Red = false;
};
using TutorialPageLines = BoundedArray<TutorialLine, 1, TutorialLineSlots>;

// The slots of a page, filled from the first; a page with no text leaves all empty.
TutorialPageLines TutorialPageText(i32 page);
// The nominal size a slot is drawn at.
u8 TutorialLineSize(const TutorialLine& line);

// A size-0 hint arrow that a page draws on the tutorial window itself.
struct TutorialWindowArrow {
    int X = 0, Y = 0;
    u8 Direction = 0; // 1 left, 2 up, 3 right, 4 down
};
// Placed from the window's current size, as some arrows hang on its right or bottom edge.
std::vector<TutorialWindowArrow> TutorialPageArrows(i32 page, int width, int height);

// A picture of the game folder that a page draws before its text.
struct TutorialPicture {
    std::string_view File;
    int X = 0, Y = 0;
};
std::vector<TutorialPicture> TutorialPagePictures(i32 page);

// The catalogue character shown as the guide of a page (one per chapter), 0 for none.
u16 TutorialGuideCharacter(i32 page);
