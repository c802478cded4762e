/*
 * Values what the agency owns, adds its cash and subtracts the starting capital, without changing
 * any record.
 */
#include "core/agency_profit.h"

#include "campaign/station_prices.h"
#include "core/unit_type.h"

#include <algorithm>
#include <cstdint>
#include <limits>

i32 ComputeProfit() {
    // Summed in 64 bits: a large cargo or many stations must not wrap the result.
    std::int64_t profit = GameState.Cash;
    // Row 0 holds the number of rows in use; the cap keeps the loop inside the table.
    const int rows = std::min<int>(CargoHold[0].Number, MaxListRows);
    for (int row = 1; row <= rows; ++row)
        profit += std::int64_t(CargoHold[row].Price) * CargoHold[row].Quantity;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber != 0) profit += AgencyUnits[slot].PricePaid;
    for (const StationRecord& station : Stations)
        if (station.Type != 0) profit += ComputeStationPrice(station.Country, station.Type, false);
    profit -= GameState.InitialCapital;
    // A total of 3,000,000,000 is returned as 2,147,483,647 instead of wrapping to a negative
    // number.
    return static_cast<i32>(
        std::clamp<std::int64_t>(profit, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}
