// The station screen's two slot lists, the escort column and the station's
// slots, and the moves of units between them.
#pragma once

#include "core/game_records.h"

#include <array>
#include <string>

constexpr int EscortSlotCount = 50;  // 25 rows of 2 on the escort column
constexpr int StationSlotCount = 12; // 6 rows of 2; at most 10 are usable
constexpr int VisibleStationSlots = 10;
constexpr int SlotPitch = FieldSize + 10; // a card and its gap
constexpr int SlotMargin = 5;
constexpr int VisibleEscortUnits = 8; // four rows of the escort column
// How far the escort column has moved after each of the three steps of a scroll.
constexpr std::array<int, 3> EscortScrollSteps{28, 42, 84};

// The four strengths a station shows, in the order and colours of its panels.
struct StationStrengthRow {
    const char* Label;
    u8 Strength; // index into the five strengths
    Colour Fill;
};
constexpr std::array<StationStrengthRow, 4> StationStrengthRows{{{"Army:", 3, RGB(0, 128, 0)},
                                                                 {"Urban:", 4, RGB(128, 128, 128)},
                                                                 {"Air:", 5, RGB(0, 0, 255)},
                                                                 {"Legal:", 2, RGB(255, 255, 255)}}};

struct UnitSlot {
    u16 x = 0, y = 0;
    u16 unit = 0; // AgencyUnits index, 0 = empty
};

struct StationScreenState {
    u8 Country = 0;
    u8 StationSlot = 0; // the shown station's Stations slot, 0 for none
    u8 StationType = 0;
    std::string TypeName;
    u8 Capacity = 0;
    BoundedArray<UnitSlot, 1, EscortSlotCount> EscortSlots;
    BoundedArray<UnitSlot, 1, StationSlotCount> StationSlots;
    u8 SelectedEscortSlot = 0;
    u8 SelectedStationSlot = 0;
    u8 EscortScrollRow = 0;
    u8 StationTransferMode = 0;
};

// The top left corner of slot k (1-based) of either list: rows of two cards.
UnitSlot SlotPlace(int k);

// The shown station of the country, the places of all slots, and the units
// of the escort and of the station in AgencyUnits order. The agency's own
// character and the cargo planes are never listed; units that do not fit a
// list are left out.
void FillStationScreen(StationScreenState& screen, u8 country);

// How many station slots a station of the capacity can use.
int UsableStationSlots(u8 capacity);

// The first slot whose card square holds the point and whose unit travels
// with the agency / is posted at the shown station; 0 for none.
u8 HitEscortSlot(const StationScreenState& screen, int x, int y);
u8 HitStationSlot(const StationScreenState& screen, int x, int y);

// A transfer's outcome: moved, refused with a text for the player, or
// nothing to move (no unit in the selected slot).
struct TransferResult {
    bool Moved = false;
    std::string Refusal;
};

// The unit of the selected escort slot goes to the shown station, or the unit
// of the selected station slot back to the escort. The free cargo follows the
// unit; the selection is cleared after a move. A refusal changes nothing.
TransferResult MoveUnitToStation(StationScreenState& screen);
TransferResult MoveUnitToEscort(StationScreenState& screen);

// The highest escort slot holding a unit, 1 when none does.
int HighestFilledEscortSlot(const StationScreenState& screen);
bool CanScrollEscortUp(const StationScreenState& screen);
bool CanScrollEscortDown(const StationScreenState& screen);
