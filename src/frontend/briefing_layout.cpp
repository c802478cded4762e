/*
 * Turns the used slots of AgencyUnits and Stations into window positions for the briefing's right
 * half. Both functions walk the slots in order, pack the used ones to the left of their row and
 * change rows at fixed slot numbers. The station places depend on the StationsTop that
 * BriefingUnitCards works out.
 */
#include "frontend/briefing_layout.h"

namespace {
constexpr int RightHalf = 500;
constexpr int ShownUnits = 24;
constexpr int CardRowHeight = 79, CardWidth = 75;
constexpr int StationRowHeight = 50, StationWidth = 37;

bool StartsCardRow(int slot) {
    return slot >= 5 && slot <= 37 && slot % 4 == 1;
}
} // namespace

BriefingUnitLayout BriefingUnitCards() {
    BriefingUnitLayout layout;
    int row = 0, column = 0;
    for (int slot = 1; slot <= MaxAgencyUnits && layout.Cards.size() < ShownUnits; ++slot) {
        // Comes before the test for an empty slot, so an empty slot 5 still opens the second row.
        // Units in slots 1, 3 and 6 land at (500, 44), (575, 44) and (500, 123).
        if (StartsCardRow(slot)) {
            row += CardRowHeight;
            column = 0;
        }
        if (AgencyUnits[slot].TypeNumber == 0) continue;
        layout.Cards.push_back({static_cast<u8>(slot), RightHalf + column, 44 + row});
        column += CardWidth;
    }
    // The heading follows the last row that holds a card, not the empty slots after it.
    const int lastRow = layout.Cards.empty() ? 0 : layout.Cards.back().Y - 44;
    // With the last card at y 123, lastRow is 79 and the heading goes to 207.
    layout.StationsTop = 128 + lastRow;
    return layout;
}

std::vector<BriefingCard> BriefingStationPlaces(int stationsTop) {
    std::vector<BriefingCard> places;
    int row = 0, column = 0;
    for (int slot = 1; slot <= MaxStations; ++slot) {
        if (slot == 9) {
            row = StationRowHeight;
            column = 0;
        }
        if (Stations[slot].Type == 0) continue;
        places.push_back({static_cast<u8>(slot), RightHalf + column, stationsTop + 42 + row});
        column += StationWidth;
    }
    return places;
}
