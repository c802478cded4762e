/*
 * Picks the stations for the worldwide list and formats their daily profits.
 */
#include "campaign/station_list_rules.h"

#include "campaign/station_prices.h"
#include "core/text_helpers.h"

namespace {
// Wide enough for any station's profit ("840,000$") with a space to spare.
constexpr int ProfitColumnWidth = 10;
} // namespace

std::vector<u8> ListedStationSlots() {
    std::vector<u8> slots;
    for (int slot = 1; slot <= MaxStations && static_cast<int>(slots.size()) < MaxStationListRows; ++slot)
        if (Stations[slot].Type != 0) slots.push_back(static_cast<u8>(slot));
    return slots;
}

// Counts all slots, without the row limit of ListedStationSlots.
int StationCount() {
    int count = 0;
    for (const StationRecord& station : Stations) count += station.Type != 0 ? 1 : 0;
    return count;
}

int StationListRowHeight(int stationCount) {
    // Both spacings fill about the same height: 18 rows of 26 make 468, 22 rows of 22 make 484.
    return stationCount <= 18 ? 26 : 22;
}

std::string AlignedDailyProfit(u8 slot) {
    const StationRecord& station = Stations[slot];
    const std::string money = FormatMoney(ComputeStationPrice(station.Country, station.Type, true)).Str();
    // "840,000$" has 8 characters and gets two spaces.
    return SpaceString(static_cast<i8>(ProfitColumnWidth - static_cast<int>(money.size()))) + money;
}
