// What the countries with an agency station would pay for a market item,
// and the profit against buying it in the current country.
#pragma once

#include "core/game_records.h"

#include <vector>

// The most entries the sale-price panel lists.
constexpr int MaxSalePriceEntries = 40;

struct SalePriceEntry {
    u8 Country = 0;
    i32 Price = 0;  // 0: the country does not buy the item
    i32 Profit = 0; // the price minus the local price here; 0 when the price is 0
};

// One entry per agency station, in slot order, then ordered by price,
// highest first, with the panel's own exchange order.
std::vector<SalePriceEntry> SalePriceEntries(u16 item);
