// The country market: what a country charges for a catalogue item, how many
// pieces the current country offers, and the market list of the current
// country. A local price of 0 means the country does not trade in the item.
#pragma once

#include "core/game_records.h"

// The local price of a catalogue item in a country; every caller passes the
// item's catalogue price, category and subcategory.
i32 ComputeMarketPrice(u16 item, i32 basePrice, u16 country, u8 subcategory, u8 category);
// How many pieces of the item the country offers (at most 27); drawn anew
// at every call.
u8 ComputeOfferQuantity(u16 item, u8 country);
// Whether the current country's market offers the item.
bool IsOfferedInCountry(u16 item);
// Rebuilds CountryMarket for the current country: the offered items in
// catalogue order, with local prices and offered quantities. The list holds
// at most 250 rows; items past that are left out.
void BuildCountryMarket();
