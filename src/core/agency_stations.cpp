/*
 * Keeps the station table and the country records in step: each side names the other, so placing
 * and removing a station update both. Slot 0 stands for no station throughout.
 */
#include "core/agency_stations.h"

#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/unit_categories.h"

namespace {

u8 FirstFreeStationSlot() {
    for (int slot = 1; slot <= MaxStations; ++slot)
        if (Stations[slot].Type == 0) return static_cast<u8>(slot);
    return 0;
}

// Both the country's type and its slot must be valid; otherwise 0 sends PlaceStation on to look
// for a free slot.
u8 ExistingStationSlot(u8 country) {
    const CountryRecord& record = Countries[country];
    if (record.AgencyStationType > 0 && Stations.Contains(record.AgencyStationSlot))
        return record.AgencyStationSlot;
    return 0;
}

} // namespace

u8 PlaceStation(u8 country, u8 stationType, bool newSlot) {
    // Nothing is placed for a type or a place that does not exist.
    if (!StationTypes.Contains(stationType) || country == 0 || !Countries.Contains(country)) return 0;
    u8 slot = newSlot ? 0 : ExistingStationSlot(country);
    if (slot == 0) slot = FirstFreeStationSlot();
    if (slot == 0) return 0;

    // Clearing first keeps values of a replaced station from surviving in fields not set below.
    ClearStation(slot);
    StationRecord& station = Stations[slot];
    station.Type = stationType;
    station.Country = country;
    Countries[country].AgencyStationSlot = slot;
    Countries[country].AgencyStationType = stationType;
    // A new or replaced station starts at the full strength of its type.
    station.TypeStrength = StationTypes[stationType].MaxStrength;
    station.Strength = StationTypes[stationType].MaxStrength;
    return slot;
}

void RemoveStation(u8 slot) {
    // The country is looked up before ClearStation, since the station record is what names it.
    CountryRecord& country = Countries[Stations[slot].Country];
    country.AgencyStationSlot = 0;
    country.AgencyStationType = 0;
    ClearStation(slot);
}
