// The picture of a unit type as cards and panels show it.
#pragma once

#include "core/unit_type.h"
#include "platform/bitmap.h"

// Loads the type's picture, or the blank picture when its file is missing;
// decoded at half size when it is wider than 55 pixels. A missing or
// unreadable blank picture is the picture reader's error.
void LoadUnitPicture(const UnitType& type, Bitmap& picture);
