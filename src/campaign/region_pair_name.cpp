/*
 * Turns an enemy group's place code into a name for display.
 */
#include "campaign/region_pair_name.h"

#include "core/text_helpers.h"

namespace {
constexpr std::size_t NameLength = 30;

bool IsRegion(int digit) {
    return digit >= 1 && digit <= 6;
}

std::string NameOf(u8 code) {
    if (code == 0) return "Whole World";
    if (code >= 201 && code <= 206) return RegionName(static_cast<u8>(code - 200));
    // Code 34 splits into 3 and 4 and names both regions; 18 stays nameless because 8 is no
    // region.
    const int first = code / 10, second = code % 10;
    if (code >= 12 && code <= 77 && IsRegion(first) && IsRegion(second))
        return RegionName(static_cast<u8>(first)) + "/" + RegionName(static_cast<u8>(second));
    return "";
}
} // namespace

std::string RegionPairName(u8 code) {
    return NameOf(code).substr(0, NameLength);
}
