/*
 * Resets and redraws the changing part of the country records, working on numbers 1 to
 * CountryCount. The reset sets that count, so it has to come before the draws, which loop up to
 * it.
 */
#include "core/countries.h"

#include "core/location_codes.h"
#include "core/random_numbers.h"

#include <algorithm>

void ResetCountryState() {
    GameState.CountryCount = MaxCountries;
    for (int k = 1; k <= MaxCountries; ++k) {
        CountryRecord& country = Countries[k];
        country.Status = 0;
        country.StatusDay = 0;
        country.StatusPartner = 0;
        country.AgencyStationSlot = 0;
        country.AgencyStationType = 0;
        country.PriceModifier = 0;
    }
}

void RandomizeCountryModifiers() {
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        // The country number is part of the salt, so neighbouring countries get different ones
        // within the same minute.
        SeedRandomFromClock(5 * k + 3 * GameState.Minute);
        Countries[k].PriceModifier = static_cast<i8>(RandomInt(0, 7) - 3);
    }
}

void RandomizeCountryAttitudes() {
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        SeedRandomFromClock(9 * k);
        // The draw gives 0 to 199; with a bias of 30 the sum runs from -70 to 129 and the clamp
        // cuts it at 100.
        const int attitude = RandomInt(0, 200) + GameState.WorldAttitudeBias - 100;
        Countries[k].Attitude = static_cast<i8>(std::clamp(attitude, -100, 100));
    }
}

void SetAttitudeByCode(u8 code, i8 value) {
    // A value of 80 gives the bounds 35 and 100, so the draw yields 35 to 99.
    const int lo = std::max(value - 45, -100);
    const int hi = std::min(value + 45, 100);
    auto draw = [&](int k) {
        SeedRandomFromClock(6 * k);
        Countries[k].Attitude = static_cast<i8>(RandomInt(lo, hi));
    };
    // A country code means that country itself here, not its neighbours as in PickRandomCountry.
    if (code >= 1 && code <= GameState.CountryCount) {
        draw(code);
        return;
    }
    for (int k = 1; k <= GameState.CountryCount; ++k)
        if (GroupOrRegionHolds(code, k)) draw(k);
}
