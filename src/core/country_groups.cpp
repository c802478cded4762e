/*
 * Turns the fixed member lists into the CountryGroups table. The position of a list decides its
 * slot and its code, so a list inserted in the middle would renumber the groups after it.
 */
#include "core/countries.h"

#include <initializer_list>

namespace {

// Groups 151..163, in slot order.
const std::initializer_list<u8> groupMembers[] = {
    {16, 17, 21, 22, 23, 24, 25, 27, 28},
    {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {6, 9, 11, 13},
    {1, 2, 3, 4},
    {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90},
    {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43},
    {29, 39, 48, 54, 55, 56, 91},
    {78, 79, 82, 85, 86},
    {44, 49, 50, 52, 53, 54, 55},
    {58, 64, 68, 69, 70, 71, 72, 73},
    {105, 106, 109, 110, 113, 117},
    {80, 81, 84, 87, 101, 102, 103, 112, 115},
    {38, 57, 58, 61, 66, 83, 87, 95},
};

} // namespace

void BuildCountryGroups() {
    // Setting bits only adds members, so old sets are emptied first; this also blanks slots 14 to
    // 20.
    for (CountryGroup& group : CountryGroups) group = CountryGroup{};
    int slot = 1;
    for (const auto& members : groupMembers) {
        CountryGroup& group = CountryGroups[slot];
        // The third list fills slot 3 and gets code 153.
        group.GroupCode = static_cast<u8>(150 + slot);
        for (u8 country : members) group.MemberSet.set(country);
        ++slot;
    }
}
