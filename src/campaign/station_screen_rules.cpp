/*
 * Keeps the two unit grids of the station screen, escort and station, in step with AgencyUnits.
 * FillStationScreen comes first: it lays out the slots and lists the units by their AgencyUnits
 * index. The hit tests then find the slot under a point, and the two move functions act on
 * SelectedEscortSlot or SelectedStationSlot, changing the grid, the unit's StationCountry and the
 * cargo figures together. A StationCountry of 0 means that the unit is with the escort.
 */
#include "campaign/station_screen_rules.h"

#include "core/agency_units.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

namespace {

constexpr u8 AirForce = 3, Army = 2;
constexpr u8 CargoPlaneSubcategory = 2;

bool IsCargoPlane(const AgencyUnit& unit) {
    return unit.Category == AirForce && unit.Subcategory == CargoPlaneSubcategory;
}

bool HoldsPoint(const UnitSlot& slot, int x, int y) {
    return x >= slot.x && x < slot.x + FieldSize && y >= slot.y && y < slot.y + FieldSize;
}

template <class Slots> int FirstFreeSlot(const Slots& slots, int count) {
    for (int k = 1; k <= count; ++k)
        if (slots[k].unit == 0) return k;
    return 0;
}

// The listed unit of a slot when it is still where the list says it is.
bool UnitAt(u16 unit, u8 stationCountry) {
    return unit != 0 && AgencyUnits[unit].TypeNumber != 0 &&
           AgencyUnits[unit].StationCountry == stationCountry;
}

template <class Slots> void PlaceSlots(Slots& slots) {
    for (int k = Slots::First; k <= Slots::Last; ++k) slots[k] = SlotPlace(k);
}

} // namespace

UnitSlot SlotPlace(int k) {
    // Slots run in rows of two: slot 5 is row 2, column 0, both counted from 0.
    const int row = (k - 1) / 2, column = (k - 1) % 2;
    return {static_cast<u16>(SlotPitch * column + SlotMargin), static_cast<u16>(SlotPitch * row + SlotMargin),
            0};
}

void FillStationScreen(StationScreenState& screen, u8 country) {
    screen.Country = country;
    // Cleared first, so a country without a station shows nothing left from the one before.
    screen.StationSlot = 0;
    screen.StationType = 0;
    screen.TypeName.clear();
    screen.Capacity = 0;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        if (Stations[slot].Country != country || country == 0) continue;
        screen.StationSlot = static_cast<u8>(slot);
        screen.StationType = Stations[slot].Type;
        if (StationTypes.Contains(screen.StationType)) {
            screen.TypeName = StationTypes[screen.StationType].Name.Str();
            screen.Capacity = StationTypes[screen.StationType].Capacity;
        }
        break;
    }
    // This also empties every slot, so it has to come before the units are listed.
    PlaceSlots(screen.EscortSlots);
    PlaceSlots(screen.StationSlots);
    screen.EscortScrollRow = 0;

    int escort = 0, station = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        // Cargo planes get no slot, so they cannot be picked for a move from these lists.
        if (unit.TypeNumber == 0 || IsCargoPlane(unit)) continue;
        if (unit.StationCountry == 0 && escort < EscortSlotCount)
            screen.EscortSlots[++escort].unit = static_cast<u16>(slot);
        else if (country != 0 && unit.StationCountry == country && station < StationSlotCount)
            screen.StationSlots[++station].unit = static_cast<u16>(slot);
    }
}

int UsableStationSlots(u8 capacity) {
    // Only full rows of two count: a capacity of 7 gives 6 slots.
    const int usable = 2 * (capacity / 2);
    return usable < VisibleStationSlots ? usable : VisibleStationSlots;
}

u8 HitEscortSlot(const StationScreenState& screen, int x, int y) {
    for (int k = 1; k <= EscortSlotCount; ++k) {
        const UnitSlot& slot = screen.EscortSlots[k];
        // The point is compared with the slots' own x and y without EscortScrollRow, so it must be
        // in the same coordinates.
        if (HoldsPoint(slot, x, y) && UnitAt(slot.unit, 0)) return static_cast<u8>(k);
    }
    return 0;
}

u8 HitStationSlot(const StationScreenState& screen, int x, int y) {
    if (screen.Country == 0) return 0;
    for (int k = 1; k <= StationSlotCount; ++k) {
        const UnitSlot& slot = screen.StationSlots[k];
        if (HoldsPoint(slot, x, y) && UnitAt(slot.unit, screen.Country)) return static_cast<u8>(k);
    }
    return 0;
}

TransferResult MoveUnitToStation(StationScreenState& screen) {
    if (!screen.EscortSlots.Contains(screen.SelectedEscortSlot)) return {};
    UnitSlot& from = screen.EscortSlots[screen.SelectedEscortSlot];
    if (screen.Country == 0 || screen.StationType == 0 || !UnitAt(from.unit, 0)) return {};
    AgencyUnit& unit = AgencyUnits[from.unit];
    const u8 type = screen.StationType;
    if (type <= 3 && unit.Category == AirForce)
        return {false, "You can`t have Air unit in " + screen.TypeName};
    if (type == 1 && unit.Category == Army) return {false, "You can`t have Army unit in " + screen.TypeName};
    // All refusals come before the first change, so a refused move leaves the records as they
    // were.
    const int to = FirstFreeSlot(screen.StationSlots, UsableStationSlots(screen.Capacity));
    if (to == 0)
        return {false, "Maximum capacity for " + screen.TypeName + "is " + std::to_string(screen.Capacity)};

    screen.StationSlots[to].unit = from.unit;
    unit.StationCountry = screen.Country;
    UpdateCargoCapacity(+1, unit.TypeNumber, true, 1, true);
    // from is a reference into the grid, so it is cleared only after its unit was copied to the
    // new slot.
    from.unit = 0;
    screen.SelectedEscortSlot = 0;
    return {true, {}};
}

TransferResult MoveUnitToEscort(StationScreenState& screen) {
    if (!screen.StationSlots.Contains(screen.SelectedStationSlot)) return {};
    UnitSlot& from = screen.StationSlots[screen.SelectedStationSlot];
    if (screen.Country == 0 || !UnitAt(from.unit, screen.Country)) return {};
    AgencyUnit& unit = AgencyUnits[from.unit];
    const int to = FirstFreeSlot(screen.EscortSlots, EscortSlotCount);
    if (to == 0) return {false, "THERE IS NO ROOM FOR UNIT IN ESCORT"};
    const i32 weight = static_cast<i32>(UnitCatalogue[unit.TypeNumber].Weight);
    // Only the way into the escort is tested for cargo space; leaving it is not.
    if (!FitsFreeCargo(unit.TypeNumber, weight)) return {false, "No free cargo space"};

    screen.EscortSlots[to].unit = from.unit;
    unit.StationCountry = 0;
    // The first argument is -1 on joining the escort and +1 on leaving it; the two moves have to
    // stay a matching pair.
    UpdateCargoCapacity(-1, unit.TypeNumber, true, 1, false);
    from.unit = 0;
    screen.SelectedStationSlot = 0;
    return {true, {}};
}

int HighestFilledEscortSlot(const StationScreenState& screen) {
    // Searches from the end because moves can leave gaps between filled slots.
    for (int k = EscortSlotCount; k >= 1; --k)
        if (screen.EscortSlots[k].unit != 0) return k;
    return 1;
}

bool CanScrollEscortUp(const StationScreenState& screen) {
    return screen.EscortScrollRow > 0;
}

bool CanScrollEscortDown(const StationScreenState& screen) {
    // When the last filled slot lies three past the visible ones, rows 0 and 1 can scroll on (3 >
    // 0, 3 > 2) and row 2 cannot.
    return HighestFilledEscortSlot(screen) - VisibleEscortUnits > 2 * screen.EscortScrollRow;
}
