#include "campaign/station_prices.h"

#include "core/country_record.h"
#include "core/percent.h"

namespace {
// Base amount of each station type, in thousands of dollars.
constexpr i32 StationBaseAmount[6] = {0, 500, 1000, 1500, 3000, 6000};

i32 BaseAmount(u8 type) {
    return type >= 1 && type <= 5 ? StationBaseAmount[type] : 0;
}
} // namespace

i32 ComputeStationPrice(u8 country, u8 type, bool wantProfit) {
    const Extended level = Countries[country].Level;
    const auto price = RoundHalfEven(((level * 0.2L) * BaseAmount(type)) * 1000);
    if (!wantProfit) return static_cast<i32>(price);
    // 10 % a day for a Cell, one point more for each bigger type.
    const auto profit = RoundHalfEven((type * Hundredth + 0.09L) * static_cast<Extended>(price));
    return static_cast<i32>(profit);
}
