/*
 * Looks up the station in CombatSetup.StationSlot on every call, so the results follow the current
 * encounter.
 */
#include "combat/fighting_station.h"

#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/unit_categories.h"

// The pointer leads to the record in Stations, not to a copy; callers must check it for null, as
// both functions below do.
const StationRecord* FightingStation() {
    return Stations.Contains(CombatSetup.StationSlot) ? &Stations[CombatSetup.StationSlot] : nullptr;
}

std::string FightingStationName() {
    const StationRecord* station = FightingStation();
    return station && StationTypes.Contains(station->Type) ? StationTypes[station->Type].Name.Str()
                                                           : std::string();
}

std::string FightingStationCountry() {
    const StationRecord* station = FightingStation();
    return station && Countries.Contains(station->Country) ? Countries[station->Country].Name.Str()
                                                           : std::string();
}
