// The five quick help pages: which picture and which background colour each
// screen's help button shows.
#pragma once

#include "core/game_records.h"

#include <optional>
#include <string>

// The picture of page 1..5 in the game folder; empty for any other page.
std::string QuickHelpPicture(i32 page);
// Navy behind the map and market pages, yellow behind the others; none
// outside 1..5.
std::optional<Colour> QuickHelpBackground(i32 page);
