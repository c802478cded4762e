// The escort screen's list of the units travelling with the agency, its
// scrolling two-column grid, and the repair and sale of an escort unit.
#pragma once

#include "core/game_records.h"

struct EscortSlot {
    u16 TypeNumber = 0; // 0: an empty entry
    u16 Slot = 0;       // the unit's AgencyUnits slot
};

constexpr u8 EscortSlotCount = 239;
constexpr int EscortGridLeft = 17, EscortGridTop = 17;
constexpr int EscortGridWidth = 192, EscortGridHeight = 530;
constexpr int EscortSlotGap = 30;
constexpr int EscortSlotPitch = FieldSize + EscortSlotGap; // 104, both ways
constexpr int EscortSlotMarginX = 10, EscortSlotMarginY = 10;
constexpr int EscortVisibleSlots = 10; // 5 rows of 2
constexpr int EscortVisibleRows = 5;

// The escort list, filled from entry 1 without gaps when the screen opens;
// a sale empties its entry until the next opening.
extern BoundedArray<EscortSlot, 1, EscortSlotCount> EscortSlots;
extern u8 EscortEntryCount;   // the entries filled at opening
extern u8 EscortScrollRow;    // grid rows scrolled past
extern u8 EscortSelectedRow;  // the selected entry, 0 none
extern u8 EscortSelectedUnit; // the selected unit's AgencyUnits slot, 0 none

void InitEscortSlots();
// The escort (slots 1..239 with a type and no station) in slot order.
void BuildEscortCandidates();
// Whether an entry holds no unit (out of the list, emptied, or a slot past 239).
bool EscortEntryEmpty(int entry);

// The entry's row in the unscrolled grid, from the grid top.
u16 EscortRowY(u8 entry);
struct EscortCell {
    int Column = 1;     // 1 left, 2 right
    int VisibleRow = 1; // 1 the top row shown; 0 and below scrolled past
};
EscortCell EscortSlotCell(u8 entry);
// The entry shown at visible position 1..10.
int EscortEntryAtPosition(int position);

int EscortListRows();
bool CanScrollEscortUp();
bool CanScrollEscortDown();

// The entry a click at a window point selects, 0 for none. Rows are counted
// from the grid top while the cards start 10 pixels lower.
int EscortEntryAtPoint(int x, int y);
// Selects a filled entry and its unit.
void SelectEscortEntry(int entry);

// Whether a unit is below its type's catalogue strengths in sum.
bool NeedsRepair(u8 unitSlot);
// The shortfall's share of the type's strengths times its price, rounded.
i32 RepairCost(u8 unitSlot);
// Restores the unit's strengths and pays; false (nothing changes) when the cash is short.
bool RepairEscortUnit(u8 unitSlot);

// The sale price: 70 % of the catalogue price.
i32 EscortSalePrice(u16 unitType);
// The cargo planes the agency owns, escort and stations.
int CargoPlaneCount();
// 0 when the unit may be sold, else the message code of the refusal: 16 the
// agency's only cargo plane, 15 too little free cargo in the other planes.
u8 EscortSaleRefusal(u8 unitSlot);
// Sells the selected unit for the price: the cash grows, the selection ends
// and the unit's slot is freed. Its entry is emptied apart (EmptyEscortEntry).
void SellSelectedEscortUnit(i32 price);
// Empties an entry; the count and the other entries stay.
void EmptyEscortEntry(int entry);
