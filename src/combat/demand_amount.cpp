/*
 * Works out sums of money from the campaign state: what an opponent demands for an event, and what
 * a bank job or elimination brings. Both entry points reseed the generator, and the random part
 * makes repeated calls differ.
 */
#include "combat/demand_amount.h"

#include "campaign/station_prices.h"
#include "core/country_record.h"
#include "core/percent.h"
#include "core/random_numbers.h"
#include "core/unit_type.h"

namespace {

i32 StationDailyProfit(u8 country) {
    return ComputeStationPrice(country, Countries[country].AgencyStationType, true);
}

i32 CustomsDemand() {
    std::int64_t cargoValue = 0;
    for (int row = 1; row <= CargoHold[0].Number && row <= MaxListRows; ++row)
        cargoValue += static_cast<std::int64_t>(CargoHold[row].Price) * CargoHold[row].Quantity;
    // Each fallback applies only when the one before gives zero: with no cargo and 40000 in cash
    // the demand is 4000, and with neither on day 12 it is 6000.
    std::int64_t d = ScaleBy(cargoValue, 0.1L);
    if (d == 0) d = ScaleBy(GameState.Cash, 0.1L);
    if (d == 0) d = GameState.Day * 500;
    return static_cast<i32>(d);
}

i32 CriminalDemand(u8 country) {
    const CountryRecord& c = Countries[country];
    // Ratings of 3 and 4 with threat level 1 give (3 + 2 + 1) / 12, half the cash.
    const Extended share =
        static_cast<Extended>((6 - c.Ratings[1]) + (6 - c.Ratings[2]) + GameState.ThreatLevel) / 12;
    // Compared in 64 bits: a share above one of a large cash is past the 32-bit range.
    const std::int64_t d = RoundHalfEven(share * GameState.Cash);
    return GameState.Cash < d ? GameState.Cash : static_cast<i32>(d);
}

} // namespace

i32 ComputeDemandAmount(u8 event, u8 country) {
    i32 d = 0;
    switch (event) {
    case 21: d = CustomsDemand(); break;
    case 43: d = CriminalDemand(country); break;
    case 202: d = StationDailyProfit(country) * (GameState.Hour % 3 + 2); break;
    case 206: d = StationDailyProfit(country) * (GameState.Hour % 3 + 2) + GameState.Hour * 700; break;
    default: break;
    }
    Randomize();
    // Also catches events without a case and negative sums, giving 2000 to 10000 in steps of 2000.
    if (d < 1000) d = (Random(5) + 1) * 2000;
    return d;
}

i32 ComputeActionAmount() {
    const CountryRecord& c = Countries[GameState.CurrentCountry];
    const i32 base = (21000 * c.Ratings[1] * c.Ratings[2] * c.Ratings[3] - 3000 * c.Status) / 100;
    Randomize();
    const i32 r = Random(60) - 30;
    // Varies the base by -30 to +29 percent: 5640 with r 10 becomes 6204, returned as 620400.
    const Extended amount = static_cast<Extended>(r) * base * Hundredth + base;
    return static_cast<i32>(RoundHalfEven(amount)) * 100;
}
