// Which catalogue types the developer catalogue viewer lays out as tiles.
#pragma once

#include "core/game_records.h"

#include <vector>

// The catalogue types of a category (and subcategory, unless 0) whose
// picture file is in the game folder, in catalogue order.
std::vector<u16> CatalogueTypesToShow(u8 category, u8 subcategory);
