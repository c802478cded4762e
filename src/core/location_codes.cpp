/*
 * Tests a country against a coded area: code 163 reads group 13, code 204 compares with region 4,
 * and codes outside both ranges give false.
 */
#include "core/location_codes.h"

#include "core/country_record.h"

bool GroupOrRegionHolds(u8 code, int country) {
    if (code >= 151 && code <= 170) {
        const CountryGroup& group = CountryGroups[code - 150];
        return group.GroupCode != 0 && group.MemberSet.test(static_cast<std::size_t>(country));
    }
    if (code >= 201 && code <= 210) return Countries[country].Region == code - 200;
    return false;
}
