// The name of the place an enemy group keeps to.
#pragma once

#include "core/game_records.h"

#include <string>

// 0 "Whole World"; a two-region code ab (each digit a region 1..6) the two
// names with a slash between; 201..206 the one region. Any other code has no
// name. The text keeps its first 30 characters.
std::string RegionPairName(u8 code);
