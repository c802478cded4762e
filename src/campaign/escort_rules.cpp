/*
 * Lists the units travelling with the agency, maps list entries to grid cells and clicks, and
 * settles repairs and sales against GameState.Cash. BuildEscortCandidates fills EscortSlots from
 * AgencyUnits, and the grid and click functions then work on entry numbers. Repair and sale work
 * on AgencyUnits slots instead; SelectEscortEntry links the two by storing both. After a sale the
 * entry still names the freed slot until EmptyEscortEntry is called for it.
 */
#include "campaign/escort_rules.h"

#include "core/agency_units.h"
#include "core/percent.h"
#include "core/unit_catalogue.h"
#include "core/unit_type.h"

BoundedArray<EscortSlot, 1, EscortSlotCount> EscortSlots;
u8 EscortEntryCount = 0;
u8 EscortScrollRow = 0;
u8 EscortSelectedRow = 0;
u8 EscortSelectedUnit = 0;

namespace {
constexpr Extended SaleShare = 0.7L;

int StrengthSum(const Strengths& strengths) {
    int sum = 0;
    for (const u8 value : strengths) sum += value;
    return sum;
}

const UnitType& TypeOfSlot(u8 unitSlot) {
    return UnitCatalogue[AgencyUnits[unitSlot].TypeNumber];
}
} // namespace

void InitEscortSlots() {
    EscortSlots.Fill(EscortSlot{});
    EscortEntryCount = 0;
}

void BuildEscortCandidates() {
    InitEscortSlots();
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber == 0 || unit.StationCountry != 0) continue;
        // The count is raised before it serves as the index, so units in slots 3 and 7 become
        // entries 1 and 2.
        ++EscortEntryCount;
        EscortSlots[EscortEntryCount] = {unit.TypeNumber, static_cast<u16>(slot)};
    }
}

bool EscortEntryEmpty(int entry) {
    if (!EscortSlots.Contains(entry)) return true;
    const EscortSlot& slot = EscortSlots[entry];
    return slot.TypeNumber == 0 || slot.Slot > MaxAgencyUnits;
}

u16 EscortRowY(u8 entry) {
    // Two entries share a row: 1 and 2 give 10, 3 and 4 give 114. Entries start at 1.
    return static_cast<u16>(((entry + 1) / 2 - 1) * EscortSlotPitch + EscortSlotMarginY);
}

EscortCell EscortSlotCell(u8 entry) {
    return {entry % 2 == 1 ? 1 : 2, (entry + 1) / 2 - EscortScrollRow};
}

int EscortEntryAtPosition(int position) {
    return position + 2 * EscortScrollRow;
}

int EscortListRows() {
    return (EscortEntryCount + 1) / 2;
}

bool CanScrollEscortUp() {
    return EscortScrollRow > 0;
}

bool CanScrollEscortDown() {
    // With 11 entries there are 6 rows, so the grid can scroll from row 0 to row 1 and no further.
    // Emptied entries still count.
    return EscortScrollRow + EscortVisibleRows < EscortListRows();
}

int EscortEntryAtPoint(int x, int y) {
    const int row = (y - EscortGridTop) / EscortSlotPitch + 1; // truncates toward zero
    if (row < 1 || row > 6 || x < EscortGridLeft || x > EscortGridLeft + EscortGridWidth) return 0;
    const int column = x < 113 ? 1 : 2;
    // Each row scrolled past skips two entries: after one, the left card of the second visible row
    // is 2 + 2 + 1 = 5.
    const int entry = 2 * EscortScrollRow + 2 * (row - 1) + column;
    return EscortEntryEmpty(entry) ? 0 : entry;
}

void SelectEscortEntry(int entry) {
    if (EscortEntryEmpty(entry)) return;
    EscortSelectedRow = static_cast<u8>(entry);
    EscortSelectedUnit = static_cast<u8>(EscortSlots[entry].Slot);
}

bool NeedsRepair(u8 unitSlot) {
    return StrengthSum(AgencyUnits[unitSlot].Strength) < StrengthSum(TypeOfSlot(unitSlot).Strength);
}

i32 RepairCost(u8 unitSlot) {
    const UnitType& type = TypeOfSlot(unitSlot);
    const int total = StrengthSum(type.Strength);
    // A type without strengths has nothing to repair.
    if (total == 0) return 0;
    int shortfall = 0;
    for (int c = Strengths::First; c <= Strengths::Last; ++c)
        shortfall += type.Strength[c] - AgencyUnits[unitSlot].Strength[c];
    // A unit at 30 of its type's 40 with a price of 1000 costs 10 / 40 * 1000 = 250. The division
    // is done in Extended because in integers the share would drop to 0.
    return static_cast<i32>(RoundHalfEven(static_cast<Extended>(shortfall) / static_cast<Extended>(total) *
                                          static_cast<Extended>(type.Price)));
}

bool RepairEscortUnit(u8 unitSlot) {
    // Computed before the strengths are restored, since afterwards the shortfall would be 0.
    const i32 cost = RepairCost(unitSlot);
    if (GameState.Cash < cost) return false;
    AgencyUnits[unitSlot].Strength = TypeOfSlot(unitSlot).Strength;
    GameState.Cash -= cost;
    return true;
}

i32 EscortSalePrice(u16 unitType) {
    return static_cast<i32>(ScaleBy(UnitCatalogue[unitType].Price, SaleShare));
}

int CargoPlaneCount() {
    int count = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber != 0 && unit.Category == 3 && unit.Subcategory == 2) ++count;
    }
    return count;
}

u8 EscortSaleRefusal(u8 unitSlot) {
    const UnitType& type = TypeOfSlot(unitSlot);
    if (!IsCargoPlane(type)) return 0;
    if (CargoPlaneCount() <= 1) return 16;
    // One point of Capacity stands for 1000 of FreeCargo: a plane of capacity 20 can go only while
    // at least 20000 is free.
    if (static_cast<i32>(type.Capacity) * 1000 > GameState.FreeCargo) return 15;
    return 0;
}

void SellSelectedEscortUnit(i32 price) {
    // Copied first, because the selection is cleared before the unit is removed.
    const u8 unitSlot = EscortSelectedUnit;
    GameState.Cash += price;
    EscortSelectedRow = 0;
    EscortSelectedUnit = 0;
    RemoveAgencyUnit(unitSlot);
}

void EmptyEscortEntry(int entry) {
    if (EscortSlots.Contains(entry)) EscortSlots[entry] = EscortSlot{};
}
