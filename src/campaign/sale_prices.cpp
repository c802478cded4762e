/*
 * Builds the price comparison for one item: it walks the station slots, prices the item in each
 * station's country and sorts the result.
 */
#include "campaign/sale_prices.h"

#include "campaign/market_rules.h"
#include "core/unit_type.h"

#include <utility>

namespace {

i32 PriceIn(const UnitType& type, u8 country) {
    return ComputeMarketPrice(type.Number, static_cast<i32>(type.Price), country, type.Subcategory,
                              type.Category);
}

// For each position, every later entry with a higher price is exchanged into
// it in turn; equal prices keep no particular order.
void OrderByPrice(std::vector<SalePriceEntry>& entries) {
    // Written as i + 1 so that an empty list ends the loop; size() - 1 would wrap round. Entries A
    // 5, B 5, C 9 end as C, B, A, so ties can change places.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].Price < entries[j].Price) std::swap(entries[i], entries[j]);
}

} // namespace

std::vector<SalePriceEntry> SalePriceEntries(u16 item) {
    std::vector<SalePriceEntry> entries;
    if (!UnitCatalogue.Contains(item)) return entries;
    const UnitType& type = UnitCatalogue[item];
    for (int slot = Stations.First; slot <= Stations.Last; ++slot) {
        const StationRecord& station = Stations[slot];
        if (station.Type == 0) continue;
        if (static_cast<int>(entries.size()) >= MaxSalePriceEntries) break;
        SalePriceEntry entry;
        entry.Country = station.Country;
        entry.Price = PriceIn(type, station.Country);
        // An entry with price 0 stays in the list and keeps Profit 0.
        if (entry.Price > 0) entry.Profit = entry.Price - PriceIn(type, GameState.CurrentCountry);
        entries.push_back(entry);
    }
    OrderByPrice(entries);
    return entries;
}
