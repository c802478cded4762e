// The pages of the intro slideshow, which the released game never shows.
#pragma once

#include "core/game_records.h"

#include <string>

constexpr u8 IntroPageCount = 4;

// The advertising line under the picture of a page 1..4.
std::string IntroCaption(u8 page);
// "\SLI\SCR\UVO\UV" + page + ".JPG".
std::string IntroPicturePath(u8 page);
// The next page; after the last, the first again.
u8 NextIntroPage(u8 page);
