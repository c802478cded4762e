// Which countries make a catalogue type: its producers, and its origin.
#pragma once

#include "core/unit_type.h"

// One of the type's producer countries is this country.
inline bool IsProducedIn(const UnitType& type, u8 country) {
    for (u8 producer : type.Producers)
        if (producer != 0 && producer == country) return true;
    return false;
}

// The type comes from this country or is produced there.
inline bool IsMadeIn(const UnitType& type, u8 country) {
    return type.Origin == country || IsProducedIn(type, country);
}
