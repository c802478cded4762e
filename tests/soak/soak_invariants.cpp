/*
 * Checks the running game's global records against rules that must hold between any two steps of a
 * soak game. RecordWatch::Check first measures how far cash and cargo room moved since the
 * previous call, then goes through the game state, the lists, the units, the cargo books and the
 * stations. The first broken rule leaves through Fail, so one finding is reported per call. The
 * records are only read; the state kept between calls is the three figures of RecordWatch, which
 * Start takes before the first Check. CheckSavedFields stands apart and tests the save codec on
 * captured records.
 */
#include "soak_invariants.h"

#include "soak_finding.h"

#include "campaign/trading_rules.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/scenario_record.h"
#include "core/unit_catalogue.h"
#include "core/unit_type.h"
#include "frontend/save_game.h"

#include <cstdlib>
#include <sstream>

namespace {

// A step changes cash or cargo by far less than half the range of the
// records; a bigger jump is a sum that went round.
constexpr std::int64_t WrapJump = 1'500'000'000;

// Units of category 3 fly on their own and take no room, except those of subcategory 4.
bool TravelsInTheHold(u16 type) {
    const UnitType& t = UnitCatalogue[type];
    return !(t.Category == 3 && t.Subcategory != 4);
}

template <class... Parts> [[noreturn]] void Fail(const std::string& step, const Parts&... parts) {
    std::ostringstream text;
    // Callers go on to index tables with the value they have just tested, so they count on Fail
    // never coming back. That rests on Finding throwing: a [[noreturn]] function that returns is
    // undefined behaviour.
    text << "after " << step << ": ";
    (text << ... << parts);
    Finding(text.str());
}

// The difference is taken in 64 bits, so a 32-bit sum that went round shows its full size: from
// 2'000'000'000 to -2'000'000'000 is 4'000'000'000 and fails.
void CheckJump(const std::string& step, const char* what, std::int64_t before, std::int64_t now) {
    if (std::llabs(now - before) > WrapJump) Fail(step, what, " jumped from ", before, " to ", now);
}

void CheckList(const std::string& step, const char* name, const UnitList& list, bool stock) {
    // Element 0 is the list's header and its Number the count of rows, which start at 1. The count
    // is tested before the loop uses it as a bound.
    const int rows = list[0].Number;
    if (rows > MaxListRows) Fail(step, name, " holds ", rows, " rows");
    for (int r = 1; r <= rows; ++r) {
        const UnitType& row = list[r];
        // The order matters: Contains guards the index that follows it. An entry whose own Number
        // is 0 is an empty place in the catalogue.
        if (row.Number == 0 || !UnitCatalogue.Contains(row.Number) || UnitCatalogue[row.Number].Number == 0)
            Fail(step, name, " row ", r, " is type ", row.Number);
        // A market keeps a sold-out row; the cargo hold deletes it.
        if (stock && row.Quantity == 0)
            Fail(step, name, " row ", r, " (type ", row.Number, ") holds 0 pieces");
        if (stock && row.OfferPrice < 0) Fail(step, name, " row ", r, " is offered at ", row.OfferPrice);
    }
}

void CheckUnits(const std::string& step) {
    if (AgencyUnits[0].TypeNumber == 0) Fail(step, "the agency's own character is gone");
    int planes = 0;
    for (int s = 0; s <= MaxAgencyUnits; ++s) {
        const AgencyUnit& unit = AgencyUnits[s];
        if (unit.TypeNumber == 0) continue;
        if (!UnitCatalogue.Contains(unit.TypeNumber) || UnitCatalogue[unit.TypeNumber].Number == 0)
            Fail(step, "agency unit ", s, " is type ", unit.TypeNumber);
        // The level is derived from the points, so a rule that changes Experience must set Level
        // within the same step.
        if (unit.Level != LevelForExperience(unit.Experience))
            Fail(step, "agency unit ", s, " has level ", int(unit.Level), " for ", unit.Experience,
                 " points");
        // A station lost in battle leaves its units posted in the country.
        if (unit.StationCountry > MaxCountries)
            Fail(step, "agency unit ", s, " is posted in country ", int(unit.StationCountry));
        // Planes posted at a station count towards this limit too, though CheckCargoBooks leaves
        // them out of the room.
        if (IsCargoPlane(UnitCatalogue[unit.TypeNumber])) ++planes;
    }
    if (planes > MaxCargoPlanes) Fail(step, "the agency owns ", planes, " cargo planes");
    // The table has slots beyond MaxAgencyUnits. The loops over the agency's units stop before
    // them, so a unit put there would go unseen.
    for (int s = MaxAgencyUnits + 1; s <= AgencyUnits.Last; ++s)
        if (AgencyUnits[s].TypeNumber != 0) Fail(step, "agency unit slot ", s, " past the last is used");
}

// The hold's free room is its planes' room less what travels in it: the
// escort that does not fly on its own and the cargo.
void CheckCargoBooks(const std::string& step) {
    std::int64_t room = 0, used = 0;
    for (int s = 0; s <= MaxAgencyUnits; ++s) {
        const AgencyUnit& unit = AgencyUnits[s];
        // StationCountry 0 means the unit travels with the escort. A posted unit neither brings
        // room nor uses any.
        if (unit.TypeNumber == 0 || unit.StationCountry != 0) continue;
        const UnitType& type = UnitCatalogue[unit.TypeNumber];
        // Capacity times 1000 is in the unit of Weight. A plane of capacity 20 gives 20000; an
        // escort unit of 1500 and 4 pieces of 2000 use 9500, so FreeCargo must be 10500. A plane's
        // own weight is not counted.
        if (IsCargoPlane(type))
            room += std::int64_t{type.Capacity} * 1000;
        else if (TravelsInTheHold(unit.TypeNumber))
            used += type.Weight;
    }
    for (int r = 1; r <= CargoHold[0].Number; ++r)
        used += std::int64_t{CargoHold[r].Weight} * CargoHold[r].Quantity;
    if (GameState.MaxCargo != room)
        Fail(step, "MaxCargo is ", GameState.MaxCargo, ", the planes hold ", room);
    if (GameState.FreeCargo != room - used)
        Fail(step, "FreeCargo is ", GameState.FreeCargo, ", the planes hold ", room, " and ", used,
             " is loaded");
    if (GameState.TravelSpeed != SlowestCargoPlaneSpeed())
        Fail(step, "TravelSpeed is ", GameState.TravelSpeed, ", the slowest plane flies ",
             SlowestCargoPlaneSpeed());
}

void CheckStations(const std::string& step) {
    for (int s = 1; s <= MaxStations; ++s) {
        const StationRecord& station = Stations[s];
        if (station.Type == 0) continue;
        if (!Countries.Contains(station.Country) || station.Country == 0 || station.Country > MaxCountries)
            Fail(step, "station ", s, " stands in country ", int(station.Country));
        const CountryRecord& c = Countries[station.Country];
        // Station and country name each other, and the type is held twice. Whoever builds,
        // improves or removes a station has to change both records in one step.
        if (c.AgencyStationSlot != s || c.AgencyStationType != station.Type)
            Fail(step, "station ", s, " in country ", int(station.Country), " is slot ",
                 int(c.AgencyStationSlot), " type ", int(c.AgencyStationType), " in the country's record");
    }
    for (int c = 1; c <= MaxCountries; ++c) {
        const CountryRecord& country = Countries[c];
        if (country.AgencyStationSlot == 0) {
            if (country.AgencyStationType != 0) Fail(step, "country ", c, " has a station type and no slot");
            continue;
        }
        // The way back finds what the first loop cannot: if station 3 stands in country 7 and
        // country 9 names slot 3 as well, only this test fails.
        if (!Stations.Contains(country.AgencyStationSlot) || Stations[country.AgencyStationSlot].Country != c)
            Fail(step, "country ", c, " names station slot ", int(country.AgencyStationSlot));
    }
}

void CheckGameState(const std::string& step) {
    const GameStateRecord& g = GameState;
    if (g.CurrentCountry < 1 || g.CurrentCountry > MaxCountries)
        Fail(step, "CurrentCountry is ", int(g.CurrentCountry));
    if (g.CountryCount != MaxCountries) Fail(step, "CountryCount is ", int(g.CountryCount));
    if (g.Hour > 23 || g.Minute > 59) Fail(step, "the clock shows ", int(g.Hour), ":", int(g.Minute));
    if (g.MissionResult != 0 && g.MissionResult != 1 && g.MissionResult != 255)
        Fail(step, "MissionResult is ", int(g.MissionResult));
    if (g.ScenarioNumber < 1 || g.ScenarioNumber > DefinedScenarioCount)
        Fail(step, "ScenarioNumber is ", int(g.ScenarioNumber));
    if (g.MayActHere > 1) Fail(step, "MayActHere is ", int(g.MayActHere));
    // These logs keep their count in an ordinary field of element 0, a different field in each:
    // Value, OldStatus and Group.
    if (BattleStatsLog[0].Value > BattleStatsLog.Last)
        Fail(step, "the battle log counts ", BattleStatsLog[0].Value);
    if (WorldNews[0].OldStatus > WorldNews.Last) Fail(step, "the news count ", int(WorldNews[0].OldStatus));
    if (EnemyMovementLog[0].Group > EnemyMovementLog.Last)
        Fail(step, "the enemy moves count ", int(EnemyMovementLog[0].Group));
    for (int e = 1; e <= EnemyGroupCount; ++e) {
        const EnemyGroup& group = EnemyGroups[e];
        if (group.Boss == 0) continue;
        const bool inCountry = group.Location >= 1 && group.Location <= MaxCountries;
        // Besides the countries, the codes 201 to 206 are valid locations. A group with Boss 0 is
        // not looked at.
        if (!inCountry && (group.Location < 201 || group.Location > 206))
            Fail(step, "enemy group ", e, " stands at ", int(group.Location));
    }
}

} // namespace

void RecordWatch::Start() {
    cash_ = GameState.Cash;
    freeCargo_ = GameState.FreeCargo;
    maxCargo_ = GameState.MaxCargo;
}

void RecordWatch::Check(const std::string& step) {
    CheckJump(step, "Cash", cash_, GameState.Cash);
    CheckJump(step, "FreeCargo", freeCargo_, GameState.FreeCargo);
    CheckJump(step, "MaxCargo", maxCargo_, GameState.MaxCargo);
    // The figures move on only after the jumps are measured, so each step is compared with the one
    // before it. Cash may climb to any height in small steps without a finding.
    Start();
    CheckGameState(step);
    // The lists and units come before the cargo books, which use their counts and type numbers as
    // indexes without testing them again.
    CheckList(step, "the cargo hold", CargoHold, true);
    CheckList(step, "the country's market", CountryMarket, false);
    CheckList(step, "the market view", MarketView, false);
    CheckUnits(step);
    CheckCargoBooks(step);
    CheckStations(step);
}

void RecordWatch::CheckSavedFields(const std::string& step) {
    const auto running = SavedGameRecords::Capture();
    const std::vector<u8> bytes = EncodeSavedGame(*running);
    auto decoded = SavedGameRecords::Capture();
    try {
        DecodeSavedGame(bytes, "soak", *decoded);
    } catch (const SavedGameError& refusal) {
        Fail(step, "a save of the running game is refused: ", refusal.what());
    }
    // Comparing bytes covers just what the format holds; a field it does not carry cannot fail
    // here.
    if (EncodeSavedGame(*decoded) != bytes) Fail(step, "save, load and save again wrote other bytes");
}
