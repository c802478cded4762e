/*
 * Trades rows between the current country's market and the agency, through three lists whose rows
 * start at 1 and whose element 0 keeps the row count in its Number. MarketView is a filtered copy
 * of CountryMarket, so a trade matches rows by item number and changes the quantity in both. A
 * purchase runs its checks first, then charges through DebitPurchase, and goods land in CargoHold.
 * A sale pays the batch's stored offer, so PriceCargoOffers has to run for the current country
 * beforehand.
 */
#include "campaign/trading_rules.h"

#include "campaign/market_rules.h"
#include "campaign/unit_card_rules.h"
#include "core/agency_profit.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/text_helpers.h"
#include "core/unit_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Also read by SellCargoRow, to decide whether an item newly listed in the market belongs in the
// visible grid.
u8 MarketCategory = 4;
u16 MarketRow = 1;

namespace {

// Quantities are stored in a u8, so this is the largest one that does not wrap.
constexpr int MaxQuantity = 255;

int RowCount(const UnitList& list) {
    return list[0].Number;
}

void SetRowCount(UnitList& list, int count) {
    list[0].Number = static_cast<u16>(count);
}

// Row 0 is refused because that element holds the count, not an item.
bool HasRow(const UnitList& list, long long row) {
    return row >= 1 && row <= RowCount(list);
}

// The first row 1..count of the list holding the item, 0 when none does.
int FindItem(const UnitList& list, u16 item) {
    for (int row = 1; row <= RowCount(list); ++row)
        if (list[row].Number == item) return row;
    return 0;
}

// Appends a row when the list has room; the row number, or 0 when it is full.
int AppendRow(UnitList& list, const UnitType& row) {
    const int count = RowCount(list);
    if (count >= MaxListRows) return 0;
    list[count + 1] = row;
    SetRowCount(list, count + 1);
    return count + 1;
}

// The sum is made in int before the cap: 250 + 10 gives 255, and the 5 pieces over are dropped.
u8 AddPieces(u8 quantity, int pieces) {
    return static_cast<u8>(std::min(quantity + pieces, MaxQuantity));
}

// Stops at zero: 3 - 5 gives 0, where a plain u8 would wrap to 254.
u8 TakePieces(u8 quantity, int pieces) {
    return static_cast<u8>(std::max(quantity - pieces, 0));
}

i32 ClampToMoney(std::int64_t amount) {
    return static_cast<i32>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

bool IsTransportAircraft(const UnitType& type) {
    return type.Category == 3 && (type.Subcategory == 1 || type.Subcategory == 2);
}

// The batch that count more pieces bought at the local price join: the same
// item, the same price paid, and room left in its quantity.
int MergingCargoRow(const UnitType& bought, u8 count) {
    for (int row = 1; row <= RowCount(CargoHold); ++row) {
        const UnitType& batch = CargoHold[row];
        // Price in a cargo row is what was paid, so equal items bought at different prices stay in
        // separate batches. A batch of 200 cannot take 60 more, since 260 exceeds 255, and the
        // search goes on to later rows.
        if (batch.Number == bought.Number && batch.Price == bought.Price && batch.Quantity > 0 &&
            batch.Quantity + count <= MaxQuantity)
            return row;
    }
    return 0;
}

std::string CountryName(u8 country) {
    return Countries.Contains(country) ? Countries[country].Name.Str() : std::string();
}

} // namespace

bool CategoryShows(u8 shown, u8 category) {
    if (shown == 0) return true;
    if (shown == 4) return category == 4 || category == 5;
    return category == shown;
}

bool MarketHasType(u8 category) {
    if (category == 0) return true;
    for (int row = 1; row <= RowCount(CountryMarket); ++row)
        if (CountryMarket[row].Category == category) return true;
    return false;
}

// The rows are copies, so a later change in CountryMarket does not show here until the view is
// filled again or the same change is made to both.
void FillMarketView(u8 category) {
    ResetMarketView();
    int count = 0;
    for (int row = 1; row <= RowCount(CountryMarket); ++row)
        if (CategoryShows(category, CountryMarket[row].Category)) MarketView[++count] = CountryMarket[row];
    SetRowCount(MarketView, count);
}

MarketRowButtons ButtonsForMarketRow(const UnitType& row) {
    MarketRowButtons buttons;
    // Transport aircraft are kept out of both goods purchases, leaving the agency purchase as
    // their one way in.
    buttons.Buy = row.Quantity > 0 && !IsTransportAircraft(row) && row.Category != 4;
    buttons.BuyFive = row.Quantity >= 5 && !IsTransportAircraft(row);
    buttons.BuyForAgency = row.Quantity > 0 && row.Category != 1 && row.Category != 6 && row.Category != 7;
    return buttons;
}

std::string TierStars(u8 tier) {
    return std::string(std::min<std::size_t>(tier, 3), '*');
}

std::array<std::string, 7> MarketGridCells(const UnitType& row) {
    const std::string weight = IsCargoPlane(row) ? "Cargo: " + std::to_string(row.Capacity) + " T"
                                                 : FormatWeight(static_cast<i32>(row.Weight)).Str();
    return {"",
            SubcategoryNameOf(row),
            row.Name.Str(),
            TierStars(row.Tier),
            FormatMoney(static_cast<i32>(row.Price)).Str(),
            weight,
            std::to_string(row.Quantity)};
}

std::array<std::string, 7> CargoGridCells(const UnitType& row) {
    return {"",
            SubcategoryNameOf(row),
            row.Name.Str(),
            TierStars(row.Tier),
            FormatMoney(static_cast<i32>(row.Price)).Str(),
            FormatMoney(row.OfferPrice).Str(),
            std::to_string(row.Quantity)};
}

// The offer starts from the catalogue price, not from what was paid for the batch. It stays fixed
// until the next call, so it goes stale when the current country changes. An offer of 0 makes
// SellCargoRow answer NotInterested.
void PriceCargoOffers() {
    for (int row = 1; row <= RowCount(CargoHold); ++row) {
        UnitType& batch = CargoHold[row];
        const UnitType& type = UnitCatalogue[batch.Number];
        batch.OfferPrice = ComputeMarketPrice(batch.Number, static_cast<i32>(type.Price),
                                              GameState.CurrentCountry, type.Subcategory, type.Category);
    }
}

std::string RefusalText(TradeRefusal refusal) {
    switch (refusal) {
    case TradeRefusal::NotEnoughMoney: return "Not enough money";
    case TradeRefusal::NotEnoughCargo: return "Not enough free cargo space";
    case TradeRefusal::CargoPlanesFull: return "You already have maximum number of cargo planes";
    case TradeRefusal::NotInterested:
        return CountryName(GameState.CurrentCountry) + " not interested for this item";
    case TradeRefusal::CargoListFull: return "Your cargo load has no room for another kind of goods";
    case TradeRefusal::AgencyUnitsFull:
        return std::string("Your ") + AgencyWord + " has no room for more units";
    case TradeRefusal::None:
    case TradeRefusal::Nothing: break;
    }
    return {};
}

// Each refusal returns before anything is changed, so a failed purchase leaves cash, cargo and
// lists as they were.
PurchaseOutcome BuyToCargo(u16 row, u8 count) {
    PurchaseOutcome outcome;
    if (!HasRow(MarketView, row)) return outcome;
    const UnitType offered = MarketView[row];
    // Zero stock is tested on its own because a count of 0 would pass the second comparison.
    if (offered.Quantity == 0 || offered.Quantity < count) return outcome;
    // The product is made in 64 bits, as a large price times up to 255 pieces may not fit in 32.
    // With 1400 in cash, five pieces at 300 cost 1500 and are refused.
    if (std::int64_t{count} * offered.Price > GameState.Cash) {
        outcome.Refusal = TradeRefusal::NotEnoughMoney;
        return outcome;
    }
    if (std::int64_t{count} * offered.Weight > GameState.FreeCargo) {
        outcome.Refusal = TradeRefusal::NotEnoughCargo;
        return outcome;
    }
    // Found before charging, so a full hold can still refuse without undoing anything. A full hold
    // is no obstacle when the goods join an existing batch.
    const int merging = MergingCargoRow(offered, count);
    if (merging == 0 && RowCount(CargoHold) >= MaxListRows) {
        outcome.Refusal = TradeRefusal::CargoListFull;
        return outcome;
    }
    // A document bought as goods is owned: a unique one is offered nowhere else.
    if (offered.Category == 7) UnitCatalogue[offered.Number].Role = RoleOwned;
    DebitPurchase(row, false, count);
    if (merging != 0) {
        CargoHold[merging].Quantity = static_cast<u8>(CargoHold[merging].Quantity + count);
        outcome.CargoRow = static_cast<u8>(merging);
    } else {
        UnitType batch = offered;
        // Until PriceCargoOffers runs again, the new batch is offered at the price just paid.
        batch.OfferPrice = static_cast<i32>(offered.Price);
        batch.Quantity = count;
        // Cannot return 0 here: the room for a new row was checked above.
        outcome.CargoRow = static_cast<u8>(AppendRow(CargoHold, batch));
    }
    outcome.Refusal = TradeRefusal::None;
    return outcome;
}

// Does no checks of its own: the caller must have validated the row, the money and the stock. The
// clamps merely keep the stored numbers from wrapping.
void DebitPurchase(u16 row, bool forAgency, u8 count) {
    UnitType& offered = MarketView[row];
    GameState.Cash = ClampToMoney(std::int64_t{GameState.Cash} - std::int64_t{offered.Price} * count);
    if (!forAgency) UpdateCargoCapacity(-1, offered.Number, false, count, false);
    offered.Quantity = TakePieces(offered.Quantity, count);
    // The view and the market number their rows differently when a category filter is on, so the
    // market row is looked up by item.
    if (const int market = FindItem(CountryMarket, offered.Number))
        CountryMarket[market].Quantity = TakePieces(CountryMarket[market].Quantity, count);
}

bool CanAddCargoPlane() {
    int planes = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        // Type number 0 marks an empty slot, whose other fields are not trusted to count.
        if (unit.TypeNumber != 0 && unit.Category == 3 && unit.Subcategory == 2) ++planes;
    }
    return planes < MaxCargoPlanes;
}

// Changes nothing; the charge comes later in CompleteAgencyPurchase. The order decides which
// message the player gets: at the plane limit, a cargo plane is refused for that reason even when
// money is short too.
TradeRefusal CheckAgencyPurchase(u16 row) {
    if (!HasRow(MarketView, row)) return TradeRefusal::Nothing;
    const UnitType& offered = MarketView[row];
    if (offered.Category == 7 || offered.Quantity == 0) return TradeRefusal::Nothing;
    if (IsCargoPlane(offered) && !CanAddCargoPlane()) return TradeRefusal::CargoPlanesFull;
    if (std::int64_t{offered.Price} > GameState.Cash) return TradeRefusal::NotEnoughMoney;
    if (!FitsFreeCargo(offered.Number, static_cast<i32>(offered.Weight))) return TradeRefusal::NotEnoughCargo;
    return TradeRefusal::None;
}

// Slot 0 means no unit was added, so nothing is charged. DebitPurchase lowers the quantity but
// leaves the row's price alone, so reading it afterwards still gives the local price.
void CompleteAgencyPurchase(u16 row, u8 slot) {
    if (slot == 0 || !HasRow(MarketView, row)) return;
    DebitPurchase(row, true, 1);
    AgencyUnits[slot].PricePaid = MarketView[row].Price;
}

SaleOutcome SellCargoRow(u8 cargoRow, u8 count) {
    SaleOutcome outcome;
    if (!HasRow(CargoHold, cargoRow)) return outcome;
    // A copy, because the row is reduced and perhaps deleted below while its price, weight and
    // number are still needed.
    const UnitType batch = CargoHold[cargoRow];
    if (batch.Quantity == 0) return outcome;
    if (batch.OfferPrice == 0) {
        outcome.Refusal = TradeRefusal::NotInterested;
        return outcome;
    }
    const i32 profitBefore = ComputeProfit();
    // 250 is a marker here, not a number of pieces: it sells a batch of 255 completely. Other
    // counts are cut to what the batch holds.
    const u8 sold = count == WholeCargoRow ? batch.Quantity : std::min(count, batch.Quantity);
    UnitType& type = UnitCatalogue[batch.Number];
    // Comes before the market row is built from the catalogue entry, so a returned document is
    // listed with the ordinary role.
    if (type.Category == 7 && type.Role == RoleOwned) type.Role = RoleOrdinary;

    GameState.Cash = ClampToMoney(std::int64_t{GameState.Cash} + std::int64_t{batch.OfferPrice} * sold);
    GameState.FreeCargo = ClampToMoney(std::int64_t{GameState.FreeCargo} + std::int64_t{batch.Weight} * sold);

    // The goods go back to the country's market; a market with no row left
    // for a new item takes them without listing them.
    if (const int shown = FindItem(MarketView, batch.Number)) {
        MarketView[shown].Quantity = AddPieces(MarketView[shown].Quantity, sold);
        outcome.MarketViewRow = static_cast<u16>(shown);
    }
    if (const int market = FindItem(CountryMarket, batch.Number)) {
        CountryMarket[market].Quantity = AddPieces(CountryMarket[market].Quantity, sold);
    } else {
        // Built from the catalogue entry rather than the batch, then given the country's offer as
        // its price, so what the agency once paid does not carry over.
        UnitType returned = type;
        returned.Price = static_cast<u32>(batch.OfferPrice);
        returned.Quantity = sold;
        // The market is extended first, and the view follows if that worked and the category is
        // showing. This keeps the view from listing an item the market lacks.
        if (AppendRow(CountryMarket, returned) != 0 && CategoryShows(MarketCategory, returned.Category))
            outcome.MarketViewRow = static_cast<u16>(AppendRow(MarketView, returned));
    }

    CargoHold[cargoRow].Quantity = static_cast<u8>(batch.Quantity - sold);
    if (CargoHold[cargoRow].Quantity == 0) {
        DeleteCargoRow(cargoRow);
        outcome.CargoRowGone = true;
    }
    outcome.Refusal = TradeRefusal::None;
    outcome.Sold = sold;
    // Taken after cash, cargo space and lists have settled, so the difference covers the whole
    // sale.
    outcome.Profit = ComputeProfit() - profitBefore;
    return outcome;
}

// Deleting row 2 of 4 copies 3 to 2 and 4 to 3, blanks row 4 and sets the count to 3. A row number
// kept by a caller from beyond the deleted row is then one too high.
void DeleteCargoRow(u8 row) {
    const int count = RowCount(CargoHold);
    if (!HasRow(CargoHold, row)) return;
    for (int r = row; r < count; ++r) CargoHold[r] = CargoHold[r + 1];
    CargoHold[count] = ItemTemplate;
    SetRowCount(CargoHold, count - 1);
}
