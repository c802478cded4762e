/*
 * Supplies the caption, picture path and page order of the intro slideshow; pages outside 1..4
 * have an empty caption, and NextIntroPage leads 4 back to 1.
 */
#include "frontend/intro_pages.h"

std::string IntroCaption(u8 page) {
    switch (page) {
    case 1: return "Thinking about new carier?";
    case 2: return "Want to make a lot of money?";
    case 3: return "Want to travel around the world";
    case 4: return "To see interesting places";
    default: return "";
    }
}

std::string IntroPicturePath(u8 page) {
    return "\\SLI\\SCR\\UVO\\UV" + std::to_string(page) + ".JPG";
}

u8 NextIntroPage(u8 page) {
    return page >= IntroPageCount ? 1 : static_cast<u8>(page + 1);
}
