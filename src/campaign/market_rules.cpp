/*
 * Works out which catalogue items the current country sells, at what local price and in what
 * quantity. BuildCountryMarket walks the catalogue in number order, drops what IsOfferedInCountry
 * refuses, and fills a CountryMarket row with the results of ComputeMarketPrice and
 * ComputeOfferQuantity. Price and quantity both depend on the country's status, through separate
 * tables in the same status order. The quantity also takes a random draw, so a rebuild can change
 * it while the price stays the same.
 */
#include "campaign/market_rules.h"

#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/percent.h"
#include "core/random_numbers.h"
#include "core/tier_rules.h"
#include "core/unit_makers.h"
#include "core/unit_type.h"

namespace {

// Price classes 1..16 of a category and subcategory; 0 for a pair the
// catalogue does not use.
int PriceClass(u8 category, u8 subcategory) {
    switch (category) {
    case 1: return 1;
    case 2:
        switch (subcategory) {
        case 1: return 2;
        case 2:
        case 3: return 3;
        case 4: return 4;
        case 5: return 5;
        case 6: return 6;
        default: return 0;
        }
    case 3:
        if (subcategory >= 1 && subcategory <= 4) return 7;
        if (subcategory >= 5 && subcategory <= 7) return 3 + subcategory; // fighter 8, attacker 9, bomber 10
        return 0;
    case 4: return 12;
    case 5: return 13;
    case 6: return subcategory >= 1 && subcategory <= 3 ? 11 : 0;
    case 7:
        if (subcategory == 5) return 15;
        if (subcategory == 6) return 16;
        return (subcategory >= 1 && subcategory <= 4) || (subcategory >= 7 && subcategory <= 9) ? 14 : 0;
    default: return 0;
    }
}

// Price step by political status (rows 0..5) and price class (columns 1..16).
constexpr int PriceSteps[6][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},     // Normal
    {6, 0, 1, 5, 1, 2, 6, 2, 2, 3, 0, 0, -1, -1, -1, -1}, // Disorder
    {5, 4, 1, 0, 3, 5, 3, 2, 3, 4, 3, 1, -2, -2, -2, -2}, // Sanctions
    {4, 4, 7, 2, 6, 7, 5, 3, 5, 5, 4, 2, -1, -1, -1, -1}, // Cold war
    {4, 0, 4, 5, 5, 6, 6, 4, 6, 5, 0, 2, -2, -2, -2, -2}, // Civil war
    {5, 5, 7, 4, 6, 7, 7, 5, 7, 7, 5, 1, -2, -2, -2, -2}, // War
};

// Five per cent a step, except that the top step gives 40 (not 35).
int StepPercent(int step) {
    return step == 7 ? 40 : 5 * step;
}

int StatusPercent(u8 status, int priceClass) {
    // Class 0 has to leave here, because the table column is the class minus 1. Class 2 at status
    // 5 reads step 5, which is 25 per cent.
    if (status > 5 || priceClass == 0) return 0;
    return StepPercent(PriceSteps[status][priceClass - 1]);
}

// Base quantity offered by category and subcategory; 0 for pairs not listed.
int BaseQuantity(u8 category, u8 subcategory) {
    // Entry 0 of each table is a filler, so a subcategory can be used as the index directly.
    static constexpr int SmallArms[9] = {0, 14, 12, 6, 8, 6, 4, 4, 4};
    static constexpr int Army[7] = {0, 10, 10, 8, 10, 8, 6};
    static constexpr int MassDestruction[4] = {0, 10, 14, 10};
    switch (category) {
    case 1: return subcategory <= 8 ? SmallArms[subcategory] : 0;
    case 2: return subcategory <= 6 ? Army[subcategory] : 0;
    case 3: return subcategory >= 1 && subcategory <= 3 ? 4 : subcategory >= 4 && subcategory <= 7 ? 6 : 0;
    case 5: return subcategory >= 1 && subcategory <= 5 ? 10 : subcategory == 6 ? 6 : 0;
    case 6: return subcategory <= 3 ? MassDestruction[subcategory] : 0;
    default: return 0;
    }
}

constexpr int LevelQuantityPercent[6] = {0, -20, -10, 0, 15, 30};
constexpr int StatusQuantityPercent[6] = {0, -35, -20, -40, -30, -50};

} // namespace

i32 ComputeMarketPrice(u16 item, i32 basePrice, u16 country, u8 subcategory, u8 category) {
    const UnitType& type = UnitCatalogue[item];
    // Unique items skip the tier check, so the country's tier rules never turn their price into 0.
    if (type.Unique == 0 && !IsTierAllowedInCountry(item, static_cast<u8>(country))) return 0;
    const int percent = StatusPercent(Countries[country].Status, PriceClass(category, subcategory));
    std::int64_t price = basePrice;
    // Home-made goods are cheaper, but only to a buyer who is there.
    if (type.Origin == GameState.CurrentCountry && type.Origin == country)
        price = ScaleBy(price, category == 7 ? 0.8L : 0.9L);
    // The steps build on each other: a price of 1,000 made here in category 2 becomes 900, a 25
    // per cent status step makes it 1,125, and a PriceModifier of 20 makes it 1,350.
    const std::int64_t withStatus = price + PercentOf(price, percent);
    return static_cast<i32>(withStatus + HundredthOf(Countries[country].PriceModifier * withStatus));
}

u8 ComputeOfferQuantity(u16 item, u8 country) {
    const UnitType& type = UnitCatalogue[item];
    // Single pieces return before the draw, so neither level nor status changes their quantity.
    if (type.Category == 4 || type.Category == 7 || (type.Category == 5 && type.Subcategory == 7)) return 1;
    const int base = BaseQuantity(type.Category, type.Subcategory);
    // The item number is part of the seed, so items drawn at the same moment do not all pass the
    // same value.
    SeedRandomFromClock(3u * item + 5u * GameState.Minute);
    const int r = RandomInt(-50, 51);
    // Quantities take the whole product before its hundredth, unlike prices,
    // so an exact half here rounds to even.
    std::int64_t q = base + HundredthOf(std::int64_t(base) * r);
    if (q < 0) q = 1;
    const CountryRecord& place = Countries[country];
    const int levelPercent = place.Level <= 5 ? LevelQuantityPercent[place.Level] : 0;
    const int statusPercent = place.Status <= 5 ? StatusQuantityPercent[place.Status] : 0;
    // Both percentages are taken from q, not one after the other: 12 pieces at level 1 and status
    // 1 lose 2 (of 2.4) and 4 (of 4.2), which leaves 6.
    std::int64_t q2 = q + HundredthOf(q * levelPercent) + HundredthOf(q * statusPercent);
    if (q2 < 0) q2 = 1;
    return static_cast<u8>(q2);
}

bool IsOfferedInCountry(u16 item) {
    const UnitType& type = UnitCatalogue[item];
    const u8 here = GameState.CurrentCountry;
    if (type.Unique == 1 &&
        (type.Role == RoleOwned || type.Role == RoleReservedNowOwned || type.Role == RoleReserved))
        return false;
    if (type.Category == 5) {
        switch (type.Subcategory) {
        case 2:
        case 3:
        case 4:
        case 8:
        case 9: return false; // criminals, police and their vehicles
        case 1:
        case 5:
        case 6: return IsTierAllowedInCountry(item, here);
        default: break;
        }
    }
    // This comes before the tiers, so a unique item that got this far is offered at its origin
    // whatever its tier.
    if (type.Unique != 0 && type.Origin == here) return true;
    switch (type.Tier) {
    case 0: return IsProducedIn(type, here);
    case 1:
    case 2: return IsMadeIn(type, here);
    case 3: return type.Origin == here;
    default: return false;
    }
}

void BuildCountryMarket() {
    ResetCountryMarket();
    // Entry 0 of the catalogue holds the highest item number, and entry 0 of CountryMarket holds
    // the row count.
    const int highest = UnitCatalogue[0].Number;
    int rows = 0;
    for (int n = 1; n <= highest && rows < MaxListRows; ++n) {
        const UnitType& type = UnitCatalogue[n];
        if (type.Number == 0 || !IsOfferedInCountry(static_cast<u16>(n))) continue;
        UnitType& row = CountryMarket[++rows];
        // The whole record is copied first and then price and quantity are overwritten in the
        // copy, so the catalogue keeps its base price.
        row = type;
        row.Price =
            static_cast<u32>(ComputeMarketPrice(static_cast<u16>(n), static_cast<i32>(type.Price),
                                                GameState.CurrentCountry, type.Subcategory, type.Category));
        row.Quantity = ComputeOfferQuantity(static_cast<u16>(n), GameState.CurrentCountry);
        CountryMarket[0].Number = static_cast<u16>(rows);
    }
}
