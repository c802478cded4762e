// The flag strip: 119 cells of 20 x 13, each country's flag in the cell of its
// FlagNumber - 1; simplified flags drawn from a short design of stripes,
// crosses, discs and emblems.
#pragma once

#include <QImage>

constexpr int FlagWidth = 20, FlagHeight = 13, FlagRows = 17, FlagColumns = 7;

// Reads FlagNumber from Countries.
QImage DrawFlagStrip();
// One country's flag.
QImage DrawFlag(int country);
