// Trading on the market screen: which rows of the country's market are
// shown, which purchases a row allows, buying goods into the cargo hold and
// units for the agency, and selling cargo back to the country. The lists
// keep at most 250 rows and quantities of at most 255 pieces.
#pragma once

#include "core/game_records.h"
#include "core/unit_type.h"

#include <array>
#include <string>

// The category shown in the market grid: 0 all items, 1 small arms, 2 army,
// 3 air force, 4 humans (categories 4 and 5), 6 mass destruction, 7 documents.
extern u8 MarketCategory;
// The selected row of the market grid, an index into MarketView.
extern u16 MarketRow;

// What "SELL ALL" passes for the count.
constexpr u8 WholeCargoRow = 250;

// Whether a category button shows a row of that category (4 also shows 5).
bool CategoryShows(u8 shown, u8 category);
// Whether any row of CountryMarket falls in the category; always true for 0.
bool MarketHasType(u8 category);
// MarketView := the rows of CountryMarket the category shows, in market order.
void FillMarketView(u8 category);

// Which purchases the selected market row allows.
struct MarketRowButtons {
    bool Buy = false;          // "BUY"
    bool BuyFive = false;      // "BUY 5"
    bool BuyForAgency = false; // "Buy for Agency Forces"
};
MarketRowButtons ButtonsForMarketRow(const UnitType& row);

// The tier as the grids show it: "*" to "***", empty for tier 0.
std::string TierStars(u8 tier);
// The seven cells of a market grid row and of a cargo grid row; the first,
// narrow column stays empty.
std::array<std::string, 7> MarketGridCells(const UnitType& row);
std::array<std::string, 7> CargoGridCells(const UnitType& row);
constexpr const char* EmptyCargoText = "EMPTY CARGO";

// Fixes each cargo row's offer at what the current country pays for it now.
void PriceCargoOffers();

enum class TradeRefusal : u8 {
    None,            // the trade was made
    Nothing,         // nothing to trade; no message
    NotEnoughMoney,  // "Not enough money"
    NotEnoughCargo,  // "Not enough free cargo space"
    CargoPlanesFull, // "You already have maximum number of cargo planes"
    NotInterested,   // the country does not buy the goods
    CargoListFull,   // the cargo hold has no row left for another batch
    AgencyUnitsFull, // every agency unit slot is taken
};
// The message box text of a refusal; empty for None and Nothing.
std::string RefusalText(TradeRefusal refusal);

struct PurchaseOutcome {
    TradeRefusal Refusal = TradeRefusal::Nothing;
    u8 CargoRow = 0; // the cargo row the goods went into
};
// Buys count pieces of MarketView row `row` into the cargo hold: into the
// first batch of the same item bought at the same price, else a new batch.
PurchaseOutcome BuyToCargo(u16 row, u8 count);
// Charges count pieces of MarketView row `row` and lowers the offered
// quantity in MarketView and CountryMarket; goods also take cargo space.
void DebitPurchase(u16 row, bool forAgency, u8 count);

// Whether the agency owns fewer than MaxCargoPlanes cargo planes, counting
// those posted at stations.
bool CanAddCargoPlane();
// The checks made before the purchase window for a unit opens.
TradeRefusal CheckAgencyPurchase(u16 row);
// After the purchase window added the unit in `slot`: the market's charge,
// and the local price as the price paid.
void CompleteAgencyPurchase(u16 row, u8 slot);

struct SaleOutcome {
    TradeRefusal Refusal = TradeRefusal::Nothing;
    u8 Sold = 0;
    i32 Profit = 0;        // ComputeProfit after the sale minus before it
    u16 MarketViewRow = 0; // the market grid row that took the goods back, 0 when none
    bool CargoRowGone = false;
};
// Sells count pieces (WholeCargoRow: all) of cargo row `cargoRow` at its
// offer and gives them back to the country's market.
SaleOutcome SellCargoRow(u8 cargoRow, u8 count);
// Removes a cargo row; the rows after it move up.
void DeleteCargoRow(u8 row);
