/*
 * Builds the starting state of a game in the global records from one entry of Scenarios.
 * SetupScenario drives the work, and its later stages read what earlier ones left behind:
 * attitudes decide which countries accept a randomly placed station, the stations decide where
 * units are posted, and cash, units and stations are finally summed into the initial capital.
 * DrawStationCountry first establishes that a fitting country exists and only then draws at
 * random.
 */
#include "frontend/scenario_setup.h"

#include "campaign/enemy_movements.h"
#include "campaign/market_rules.h"
#include "campaign/station_prices.h"
#include "combat/catalogue_pickers.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/location_codes.h"
#include "core/scenario_record.h"
#include "core/unit_catalogue.h"
#include "core/world_politics.h"
#include "frontend/world_situation_presets.h"

#include <algorithm>

namespace {

constexpr i8 LowestStationAttitude = -30;

bool TakesStation(int country) {
    return country >= 1 && country <= GameState.CountryCount &&
           !HasStationInCountry(static_cast<u8>(country)) &&
           Countries[country].Attitude >= LowestStationAttitude;
}

// Codes 0 and 250 match every country. Any other code must fit in a byte before it is narrowed for
// the group lookup; without that test 300 would be looked up as 44.
bool CodeNames(u16 code, int country) {
    if (code == 0 || code == 250) return true;
    return code <= 255 && GroupOrRegionHolds(static_cast<u8>(code), country);
}

bool IsCargoPlaneType(u16 type) {
    return IsCargoPlane(UnitCatalogue[type]);
}

// The country of the s-th station placed; 0, travelling with the agency,
// for a station that was never placed.
u8 CountryOfStation(u8 s) {
    return Stations.Contains(s) ? Stations[s].Country : 0;
}

// Called once per kind of unit, so that cargo planes enter the agency's list before the others.
// Units naming a station are left for PostStationUnits, because no station exists yet at this
// point.
void PlaceStartingUnits(const ScenarioRecord& scenario, bool cargoPlanes) {
    for (int e = 1; e <= ScenarioUnitSlots; ++e) {
        const ScenarioUnitEntry& entry = scenario.UnitEntries[e];
        if (entry.TypeNumber == 0 || IsCargoPlaneType(entry.TypeNumber) != cargoPlanes) continue;
        // Cargo planes always travel with the agency, whatever station they name.
        if (cargoPlanes || entry.StationNumber == 0) AddAgencyUnit(entry.TypeNumber, 0, 0);
    }
}

void PostStationUnits(const ScenarioRecord& scenario) {
    for (int e = 1; e <= ScenarioUnitSlots; ++e) {
        const ScenarioUnitEntry& entry = scenario.UnitEntries[e];
        if (entry.TypeNumber == 0 || entry.StationNumber == 0 || IsCargoPlaneType(entry.TypeNumber)) continue;
        AddAgencyUnit(entry.TypeNumber, 0, CountryOfStation(entry.StationNumber));
    }
}

void PlaceStartingStations(const ScenarioRecord& scenario) {
    // Each station is placed before the next entry draws its country, so a random draw sees the
    // stations of earlier entries and passes over their countries. A plain country number is taken
    // without that check.
    for (const ScenarioStationEntry& entry : scenario.StationEntries) {
        if (entry.Type == 0) continue;
        const u8 country = DrawStationCountry(entry.Location);
        if (country != 0) PlaceStation(country, entry.Type, true);
    }
}

void ArmEnemyGroups() {
    for (EnemyGroup& group : EnemyGroups)
        for (EnemyGroupMember& member : group.Members)
            if (member.Category != 0)
                member.TypeNumber = PickCatalogueUnit(member.Category, member.Subcategory, group.ArmsBloc);
}

} // namespace

u8 DrawStationCountry(u16 location) {
    if (location <= 150) return location <= GameState.CountryCount ? static_cast<u8>(location) : 0;
    // Drawn again while the country will not do, each draw on a seed of its
    // own; bounded, so that a code whose countries all refuse still ends.
    int firstFit = 0;
    // The scan finds the lowest-numbered country that fits, which serves both as proof that
    // drawing can succeed and as the fallback. A code above 255 matches nothing here, so it never
    // reaches the narrowing cast below.
    for (int k = 1; k <= GameState.CountryCount && firstFit == 0; ++k)
        if (CodeNames(location, k) && TakesStation(k)) firstFit = k;
    if (firstFit == 0) return 0;
    for (int draw = 0; draw < MaxStationCountryDraws; ++draw) {
        const u8 country = PickRandomCountry(static_cast<u8>(location), static_cast<u16>(draw));
        if (TakesStation(country)) return country;
    }
    return static_cast<u8>(firstFit);
}

void SetupScenario(u8 index) {
    const ScenarioRecord& scenario = Scenarios[index];

    GameState.CurrentCountry =
        scenario.StartCode > 150 ? PickRandomCountry(scenario.StartCode, 0) : scenario.StartCode;
    FillWorldSituationQuota(scenario.WorldCode);
    GameState.WorldAttitudeBias = scenario.AttitudeBias;
    RandomizeCountryAttitudes();
    // The fixed attitudes follow the random ones so that they have the last word, and precede the
    // stations because TakesStation reads them. A value of 0 leaves the country's random attitude
    // alone; clamping keeps the rest within i8.
    for (const ScenarioAttitudeEntry& entry : scenario.AttitudeEntries)
        if (entry.Value != 0 && entry.Code <= 255)
            SetAttitudeByCode(static_cast<u8>(entry.Code),
                              static_cast<i8>(std::clamp(entry.Value, -100, 100)));

    PlaceStartingUnits(scenario, true);
    PlaceStartingUnits(scenario, false);
    PlaceStartingStations(scenario);
    PostStationUnits(scenario);

    GameState.MissionName = scenario.Name.View();
    GameState.ScenarioNumber = index;
    GenerateWorldSituation();
    BuildCountryMarket();
    // The record holds cash in thousands, so 250 becomes 250000. Widening to i32 comes first so
    // that the product is computed in that type.
    GameState.Cash = static_cast<i32>(scenario.StartCash) * 1000;
    GameState.MissionGoal = scenario.Goal;
    GameState.GoalTarget = scenario.Target;
    GameState.GoalAmount = scenario.Amount;
    GameState.DeadlineDay = scenario.Days;
    GameState.BriefingCode = scenario.BriefingCode;

    ResetEnemyGroups();
    // Copying a scenario entry replaces the whole group, member types included, so ArmEnemyGroups
    // has to run after this loop or its picks would be lost.
    for (int g = 1; g <= EnemyGroupCount; ++g) EnemyGroups[g] = scenario.EnemyGroupEntries[g];
    MoveEnemyGroups(1);
    ArmEnemyGroups();

    ComputeInitialCapital();
}

// Adds to the current cash, so cash, units and stations must all be set beforehand. With 500000 in
// cash, one unit at 20000 and one station at 30000, the result is 550000.
void ComputeInitialCapital() {
    i32 capital = GameState.Cash;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const u16 type = AgencyUnits[slot].TypeNumber;
        if (type != 0) capital += static_cast<i32>(UnitCatalogue[type].Price);
    }
    for (const StationRecord& station : Stations)
        if (station.Type != 0) capital += ComputeStationPrice(station.Country, station.Type, false);
    GameState.InitialCapital = capital;
}
