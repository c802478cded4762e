// Rows for the market and cargo lists, copied from the catalogue as the game
// copies them, for the trading tests.
#pragma once

#include "core/country_record.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

// The first catalogue type of a kind.
inline u16 FirstOfKind(u8 category, u8 subcategory) {
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n) {
        const UnitType& type = UnitCatalogue[n];
        if (type.Number != 0 && type.Category == category && type.Subcategory == subcategory)
            return type.Number;
    }
    ADD_FAILURE() << "no type of " << int(category) << "/" << int(subcategory);
    return 0;
}

// Appends a row to a list; its row number.
inline int AppendCopy(UnitList& list, u16 item, u32 price, i32 offer, u8 quantity) {
    const int row = list[0].Number + 1;
    list[row] = UnitCatalogue[item];
    list[row].Price = price;
    list[row].OfferPrice = offer;
    list[row].Quantity = quantity;
    list[0].Number = static_cast<u16>(row);
    return row;
}

// An offer of the country's market.
inline int Offer(u16 item, u32 price, u8 quantity) {
    return AppendCopy(CountryMarket, item, price, 0, quantity);
}

// A batch in the cargo hold.
inline int Carry(u16 item, u32 paid, i32 offer, u8 quantity) {
    return AppendCopy(CargoHold, item, paid, offer, quantity);
}

// Every country at peace, of level 5 and without a daily modifier, so that
// local prices are the catalogue's.
inline void QuietenCountries() {
    for (int c = 1; c <= MaxCountries; ++c) {
        Countries[c].Status = 0;
        Countries[c].Level = 5;
        Countries[c].PriceModifier = 0;
    }
}
