/*
 * Turns an event number and two arguments into a complete CombatSetup. StartEncounter resets the
 * record from its template, SetGroupEvent or SetFixedEvent fills in category, place and flags,
 * then GenerateEnemyForce chooses the enemy stacks and BuildSideNames describes both sides. The
 * order matters: the last two steps read the place, category and group number that the earlier
 * ones store.
 */
#include "combat/encounter_start.h"

#include "combat/battle_grid.h"
#include "combat/battle_observer.h"
#include "combat/cargo_planes.h"
#include "combat/catalogue_pickers.h"
#include "combat/demand_amount.h"
#include "combat/enemy_forces.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

namespace {

// The event is the number an encounter is started with, the code is what goes into EncounterCode.
// They differ only in the station rows: 202 carries code 21, and 206 carries 43.
struct EventRow {
    u8 event, category, code, computerAttacks, stationBattle;
};

// The fixed encounters; the group events take their values from the group.
constexpr EventRow EventTable[] = {
    {21, 2, 21, 0, 0},  {27, 2, 27, 0, 0},  {31, 3, 31, 1, 0},  {37, 3, 37, 0, 0},  {42, 4, 42, 0, 0},
    {43, 4, 43, 1, 0},  {45, 4, 45, 1, 0},  {46, 4, 46, 1, 0},  {47, 4, 47, 0, 0},  {48, 4, 48, 0, 0},
    {52, 5, 52, 1, 0},  {53, 5, 53, 1, 0},  {54, 5, 54, 1, 0},  {201, 1, 11, 1, 1}, {202, 2, 21, 1, 1},
    {203, 3, 31, 1, 1}, {204, 4, 41, 1, 1}, {205, 5, 51, 1, 1}, {206, 4, 43, 1, 1},
};

// Null means that the event has no fixed row; StartEncounter then leaves the template's values in
// place.
const EventRow* FindEvent(u8 event) {
    for (const EventRow& row : EventTable)
        if (row.event == event) return &row;
    return nullptr;
}

// The country whose forces the agency meets.
u8 PlaceOfEvent(u8 event, u8 a, u8 b) {
    // Events 52 and 53 are met by the StatusPartner of b, not by b itself, which SetFixedEvent
    // keeps as SecondCountry.
    switch (event) {
    case 21:
    case 27:
    case 31:
    case 42:
    case 43: return a;
    case 52:
    case 53: return Countries[b].StatusPartner;
    default: return b;
    }
}

// Here b is a group number and not a country. Storing it in GroupNumber is what makes the later
// steps use the group's own members and boss.
void SetGroupEvent(u8 event, u8 a, u8 b) {
    CombatSetup.GroupNumber = b;
    const EnemyGroup& group = EnemyGroups[b];
    const u8 kindIndex = static_cast<u8>(group.Kind / 10); // 1..4
    CombatSetup.ComputerAttacks = group.Aggressive ? 1 : 0;
    CombatSetup.CombatCategory = kindIndex;
    CombatSetup.EncounterCode = group.Kind;
    // A Kind of 32 gives index 3 and so event 103, or 303 when started with 44. An index outside 1
    // to 4 leaves the event as StartEncounter stored it.
    if (kindIndex >= 1 && kindIndex <= 4)
        CombatSetup.Event = static_cast<u16>((event == 44 ? 300 : 100) + kindIndex);
    if (event == 44) {
        CombatSetup.PlayerSideKind = 1;
        CombatSetup.Place = group.Location;
    } else {
        // The group meets a station here, so the station's slot comes from the country where the
        // group is, and StationBattle makes BuildSideNames show the station as the player's side.
        CombatSetup.PlayerSideKind = 2;
        CombatSetup.StationBattle = 1;
        CombatSetup.Place = a;
        CombatSetup.StationSlot = Countries[group.Location].AgencyStationSlot;
    }
    // The first argument is the low byte of 302, which is 302 - 256 = 46.
    if (CombatSetup.Event == 302) CombatSetup.DemandAmount = ComputeDemandAmount(302 & 0xFF, 0);
}

void SetFixedEvent(const EventRow& row, u8 a, u8 b) {
    CombatSetup.CombatCategory = row.category;
    CombatSetup.EncounterCode = row.code;
    CombatSetup.ComputerAttacks = row.computerAttacks;
    CombatSetup.StationBattle = row.stationBattle;
    CombatSetup.PlayerSideKind = row.stationBattle ? 2 : 1;
    CombatSetup.Place = PlaceOfEvent(row.event, a, b);
    if (row.event >= 52 && row.event <= 54) CombatSetup.SecondCountry = b;
    // The slot is read from the record of b, so for station events b has to be the country that
    // holds the station.
    if (row.stationBattle) CombatSetup.StationSlot = Countries[b].AgencyStationSlot;
    // Must follow the assignment of Place, which ComputeDemandAmount receives. The first four are
    // the events whose question names a sum to pay.
    switch (row.event) {
    case 21:
    case 43:
    case 202:
    case 206: CombatSetup.DemandAmount = ComputeDemandAmount(row.event, CombatSetup.Place); break;
    case 42:
    case 48: CombatSetup.DemandAmount = ComputeActionAmount(); break;
    default: break;
    }
}

// Reads the strength for the current category, so CombatCategory must be set before any side is
// described.
u8 TypeStrength(u16 unitType) {
    return StrengthIn(UnitCatalogue[unitType].Strength, CombatSetup.CombatCategory);
}

// A computer side shown by a picked unit whose strength is its headquarters.
void SetComputerUnit(const char* name, const char* title, u8 category, u8 subcategory,
                     bool strengthIsHeadquarters, u8 headquarters = 0) {
    CombatSide& side = CombatSetup.ComputerSide;
    side.Name = name;
    side.Title = title;
    side.PictureKind = 1;
    // The unit has to be picked before the next line, which may read its strength through
    // PictureId. When the flag is false, the headquarters argument is used instead.
    side.PictureId = PickCatalogueUnit(category, subcategory, CombatSetup.Place);
    side.Headquarters = strengthIsHeadquarters ? TypeStrength(side.PictureId) : headquarters;
}

void SetStationPlayerSide() {
    // Leaves the player's side with the template's values.
    if (!Stations.Contains(CombatSetup.StationSlot)) return; // no station stands there
    const StationRecord& station = Stations[CombatSetup.StationSlot];
    CombatSide& side = CombatSetup.PlayerSide;
    side.Name = StationTypes[station.Type].Name.View();
    side.PictureKind = 2;
    side.PictureId = station.Type;
    side.Headquarters = StrengthIn(station.Strength, CombatSetup.CombatCategory);
}

std::string ArmyHeadquartersName(const CountryRecord& c) {
    return ShortString<16>("HQ " + c.Name.Str()).Str();
}

// Event 201 has no case, so it keeps the name "PC" and the headquarters of 10 that BuildSideNames
// stored before the call.
void SetStationAttacker(const CountryRecord& c) {
    CombatSetup.ComputerSide.PictureKind = 1;
    switch (CombatSetup.Event) {
    case 202: SetComputerUnit("Lawyer", "", 4, 3, true); break;
    case 203: SetComputerUnit(ArmyHeadquartersName(c).c_str(), "", 2, 5, true); break;
    case 204: SetComputerUnit("Police", "Chief", 5, 3, true); break;
    case 205: SetComputerUnit("Wing", "Command", 3, 5, true); break;
    case 206: SetComputerUnit("Criminal", "Boss", 5, 2, true); break;
    default: break;
    }
}

void SetEscortOpponent(const CountryRecord& c) {
    const u8 category = CombatSetup.CombatCategory;
    const u8 code = CombatSetup.EncounterCode;
    // Whole-number average: ratings of 5 and 8 give 6.
    const u8 officials = static_cast<u8>((c.Ratings[2] + c.Ratings[3]) / 2);
    // In the sky the largest cargo plane stands for the player. Its type, name and sky strength
    // replace those of agency unit 0, which BuildSideNames has already stored, and the switch
    // below is skipped.
    if (category == 5) {
        SetComputerUnit("Wing", "Command", 3, 5, true);
        const u8 plane = FindLargestCargoPlane();
        CombatSide& side = CombatSetup.PlayerSide;
        side.RosterIndex = plane;
        side.PictureId = AgencyUnits[plane].TypeNumber;
        side.Name = UnitCatalogue[side.PictureId].Name.View();
        side.Headquarters = AgencyUnits[plane].Strength[5];
        return;
    }
    // Joins category and code into one key: category 4 with code 43 gives 443. The sum is an int,
    // so it doesn't overflow a byte.
    switch (category * 100 + code) {
    case 221: SetComputerUnit("Chief", "Lawyer ", 4, 3, false, officials); break;
    case 331: SetComputerUnit(ArmyHeadquartersName(c).c_str(), "", 2, 5, true); break;
    case 441:
    case 445:
    case 446: SetComputerUnit("Police", "Chief", 5, 3, true); break;
    // The bank is no catalogue unit, so it is filled in by hand with picture kind 2, the kind that
    // stations use. Ratings 2 and 3 of 7 and 6 give a headquarters of 7 / 2 + 6 = 9.
    case 442: {
        CombatSide& side = CombatSetup.ComputerSide;
        side.Name = "Bank of";
        side.Title = c.Name.View();
        side.PictureKind = 2;
        side.PictureId = 20;
        side.Headquarters = static_cast<u8>(c.Ratings[2] / 2 + c.Ratings[3]);
        break;
    }
    case 227: SetComputerUnit("Government", "Lawyer", 4, 3, false, officials); break;
    case 337: SetComputerUnit("HQ Base", "Commander", 2, 5, false, officials); break;
    case 447: SetComputerUnit("Ministry", "Security", 5, 3, false, officials); break;
    case 448: SetComputerUnit("Politician", "", 4, 4, true); break;
    case 443: SetComputerUnit("Gang", "Boss", 5, 2, true); break;
    default: break;
    }
}

} // namespace

void BuildSideNames() {
    const CountryRecord& c = Countries[CombatSetup.Place];
    CombatSide& player = CombatSetup.PlayerSide;
    CombatSide& computer = CombatSetup.ComputerSide;
    if (CombatSetup.GroupNumber != 0) {
        const u16 boss = EnemyGroups[CombatSetup.GroupNumber].Boss;
        computer.Name = UnitCatalogue[boss].Name.View();
        computer.PictureKind = 1;
        computer.PictureId = boss;
        computer.Headquarters = TypeStrength(boss);
    } else {
        // Defaults for events that find no case in the functions called below.
        computer.Name = "PC";
        computer.Headquarters = 10;
    }
    // Returns before the player's own data is written, which would otherwise replace the station's
    // name, picture and headquarters.
    if (CombatSetup.StationBattle) {
        SetStationPlayerSide();
        if (CombatSetup.GroupNumber == 0) SetStationAttacker(c);
        return;
    }
    player.Name = GameState.PlayerName.View();
    player.Headquarters = StrengthIn(AgencyUnits[0].Strength, CombatSetup.CombatCategory);
    player.PictureKind = 1;
    player.PictureId = AgencyUnits[0].TypeNumber;
    // Has to come after the player's fields, because its sky branch overwrites them with the
    // plane's.
    if (CombatSetup.GroupNumber == 0) SetEscortOpponent(c);
}

u8 StartEncounter(u8 event, u8 a, u8 b) {
    // A zero is only reported; the setup still goes on.
    if (a == 0) Shown().Message("0 for Dep. Country in C3 Gen.Att. start");
    if (b == 0) Shown().Message("0 for Arr. Country in C3 Gen.Att. start");
    // Fields that this event doesn't set thus hold the template's values and not those of the
    // previous encounter.
    CombatSetup = CombatSetupTemplate;
    CombatSetup.Event = event;
    if (event == 100) return 0;
    if (event == 44 || event == 101) {
        SetGroupEvent(event, a, b);
    } else if (const EventRow* row = FindEvent(event)) {
        SetFixedEvent(*row, a, b);
    }
    // Passes the stored event and not the argument, since SetGroupEvent may have turned 101 into
    // 103, for example. The caller still gets its own number back.
    GenerateEnemyForce(CombatSetup.Event);
    BuildSideNames();
    if (CombatSetup.Place == 0) Shown().Message("0 for Dep. Country in C3 Gen.Att.");
    return event;
}
