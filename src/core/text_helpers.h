// The texts the windows show for money, weights, statuses, attitudes and
// regions.
#pragma once

#include "core/game_records.h"

#include <string>

// The user's thousands and decimal separators; ',' and '.' until the windows
// set them from the locale. A thousands separator of '\0' means none.
struct NumberSeparators {
    char Thousands = ',';
    char Decimal = '.';
};
const NumberSeparators& Separators();
void SetNumberSeparators(char thousands, char decimal);

// "1,234,567$"; the text keeps its first 14 characters.
ShortString<14> FormatMoney(i32 amount);
// "499 kg" below 500 kg, else tenths of a tonne: "0.5 T", "20 T".
ShortString<9> FormatWeight(i32 kg);
// n spaces, at most 51; empty for n <= 0.
std::string SpaceString(i8 n);
// Mode 0: the name of political status 0..5. Otherwise the class of an
// attitude: "State Enemy", "Neutral" or "Ally". Empty outside the ranges.
std::string StatusText(i8 value, u8 mode);
// The name of map region 1..6, empty for any other.
std::string RegionName(u8 region);
