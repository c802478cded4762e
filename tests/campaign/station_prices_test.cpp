/*
 * Checks the price and daily profit of each station type at each country level, both computed by
 * one function whose last argument picks the profit.
 */
#include "campaign/station_prices.h"

#include "core/country_record.h"

#include <gtest/gtest.h>

TEST(StationPrices, PriceAndDailyProfitByTypeAndLevel) {
    // Rows: station type 1..5; columns: country level 1..5; {price, profit}.
    const i32 table[5][5][2] = {
        {{100000, 10000}, {200000, 20000}, {300000, 30000}, {400000, 40000}, {500000, 50000}},
        {{200000, 22000}, {400000, 44000}, {600000, 66000}, {800000, 88000}, {1000000, 110000}},
        {{300000, 36000}, {600000, 72000}, {900000, 108000}, {1200000, 144000}, {1500000, 180000}},
        {{600000, 78000}, {1200000, 156000}, {1800000, 234000}, {2400000, 312000}, {3000000, 390000}},
        {{1200000, 168000}, {2400000, 336000}, {3600000, 504000}, {4800000, 672000}, {6000000, 840000}},
    };
    for (u8 level = 1; level <= 5; ++level) {
        // Country numbers double as levels, so country 4 has level 4 and the loop variable serves
        // as both; type 2 there costs 800000 and earns 88000.
        Countries[level].Level = level;
        for (u8 type = 1; type <= 5; ++type) {
            EXPECT_EQ(ComputeStationPrice(level, type, false), table[type - 1][level - 1][0])
                << "type " << int(type) << " level " << int(level);
            EXPECT_EQ(ComputeStationPrice(level, type, true), table[type - 1][level - 1][1])
                << "type " << int(type) << " level " << int(level);
        }
    }
}

TEST(StationPrices, NoStationTypeHasNoPrice) {
    Countries[3].Level = 4;
    // Valid types run from 1 to 5; the neighbours 0 and 6 give 0 although the country has a valid
    // level.
    EXPECT_EQ(ComputeStationPrice(3, 0, false), 0);
    EXPECT_EQ(ComputeStationPrice(3, 6, true), 0);
}
