/*
 * Tests trading through three lists. CountryMarket holds what the country offers, MarketView holds
 * copies of the rows that the chosen category shows, and CargoHold holds what the agency carries;
 * row 0 of each keeps the row count in Number. Tests fill the market, build the view from it, then
 * name purchases by view row and sales by cargo row. A trade changes cash, free cargo and the
 * lists together, and a view row must keep the same quantity as its market row. Refusals come back
 * as values.
 */
#include "campaign/market_rules.h"
#include "core/agency_units.h"
#include "core/text_helpers.h"
#include "core/unit_catalogue.h"
#include "trading_fixture.h"

namespace {

class TradingRulesTest : public TradingTest {
  protected:
    void SetUp() override {
        TradingTest::SetUp();
        gun = FirstOfKind(1, 1);
        tank = FirstOfKind(2, 6);
        cargoPlane = FirstOfKind(3, 2);
        fighter = FirstOfKind(3, 5);
        secretary = FirstOfKind(4, 1);
        soldier = FirstOfKind(5, 5);
        document = FirstOfKind(7, 1);
    }
    // The whole market shown.
    static void ShowAll() {
        // The shown category is kept in MarketCategory as well as passed to the fill, so both have
        // to be set alike.
        MarketCategory = 0;
        FillMarketView(0);
    }

    u16 gun = 0, tank = 0, cargoPlane = 0, fighter = 0, secretary = 0, soldier = 0, document = 0;
};

} // namespace

TEST_F(TradingRulesTest, CategoriesPickTheirRowsInMarketOrder) {
    Offer(gun, 100, 5);
    Offer(secretary, 200, 1);
    Offer(tank, 300, 2);
    Offer(soldier, 400, 3);

    FillMarketView(4);
    // View category 4 takes in items of category 4 and of category 5, so the secretary and the
    // soldier, market rows 2 and 4, become view rows 1 and 2.
    ASSERT_EQ(MarketView[0].Number, 2);
    EXPECT_EQ(MarketView[1].Number, secretary);
    EXPECT_EQ(MarketView[2].Number, soldier);
    EXPECT_EQ(MarketView[2].Price, 400u);

    FillMarketView(0);
    EXPECT_EQ(MarketView[0].Number, 4);
    FillMarketView(3);
    EXPECT_EQ(MarketView[0].Number, 0);
    EXPECT_EQ(MarketView[1].Number, 0); // the rows of the last view are gone

    EXPECT_TRUE(MarketHasType(1));
    EXPECT_TRUE(MarketHasType(5));
    EXPECT_FALSE(MarketHasType(3));
    ResetCountryMarket();
    EXPECT_TRUE(MarketHasType(0)); // "All Items" even for an empty market
    EXPECT_FALSE(MarketHasType(4));
}

TEST_F(TradingRulesTest, WhichPurchasesARowAllows) {
    struct Case {
        u16 item;
        u8 quantity;
        u8 subcategory; // 0: the item's own
        bool buy, buyFive, forAgency;
    };
    // Cargo planes, transport helicopters and secretaries can go only to the agency; guns,
    // documents and category 6 only to the cargo hold; tanks, fighters and soldiers to either.
    // Buying five needs at least five on offer, so 5 guns allow it and 4 do not.
    const Case cases[] = {
        {gun, 5, 0, true, true, false},
        {gun, 4, 0, true, false, false},
        {gun, 0, 0, false, false, false},
        {tank, 7, 0, true, true, true},
        {cargoPlane, 9, 0, false, false, true},
        {cargoPlane, 1, 1, false, false, true}, // a transport helicopter
        {fighter, 6, 0, true, true, true},
        {secretary, 1, 0, false, false, true},
        {soldier, 2, 0, true, false, true},
        {document, 1, 0, true, false, false},
        {FirstOfKind(6, 1), 9, 0, true, true, false},
    };
    for (const Case& c : cases) {
        UnitType row = UnitCatalogue[c.item];
        row.Quantity = c.quantity;
        // Changing the subcategory of the copy makes a transport helicopter out of the cargo plane
        // and leaves the catalogue as it is.
        if (c.subcategory != 0) row.Subcategory = c.subcategory;
        const MarketRowButtons buttons = ButtonsForMarketRow(row);
        EXPECT_EQ(buttons.Buy, c.buy) << row.Name.Str() << " x" << int(c.quantity);
        EXPECT_EQ(buttons.BuyFive, c.buyFive) << row.Name.Str() << " x" << int(c.quantity);
        EXPECT_EQ(buttons.BuyForAgency, c.forAgency) << row.Name.Str() << " x" << int(c.quantity);
    }
}

TEST_F(TradingRulesTest, GoodsAreChargedAndJoinTheirBatchAtTheSamePrice) {
    const int market = Offer(tank, 30000, 6);
    ShowAll();
    const i32 weight = static_cast<i32>(UnitCatalogue[tank].Weight);

    PurchaseOutcome first = BuyToCargo(1, 1);
    EXPECT_EQ(first.Refusal, TradeRefusal::None);
    EXPECT_EQ(first.CargoRow, 1);
    PurchaseOutcome second = BuyToCargo(1, 1);
    EXPECT_EQ(second.CargoRow, 1);
    ASSERT_EQ(CargoRows(), 1);
    EXPECT_EQ(CargoHold[1].Quantity, 2);
    EXPECT_EQ(CargoHold[1].Price, 30000u);
    // The offer is set to the price paid, so goods returned during the same visit bring neither
    // gain nor loss.
    EXPECT_EQ(CargoHold[1].OfferPrice, 30000);
    EXPECT_EQ(GameState.Cash, 1000000 - 60000);
    // Cargo room shrinks by the weight of each piece, although both pieces share one row.
    EXPECT_EQ(GameState.FreeCargo, StartCargo - 2 * weight);
    EXPECT_EQ(MarketView[1].Quantity, 4);
    EXPECT_EQ(CountryMarket[market].Quantity, 4);

    // The same tank at another price makes a batch of its own.
    MarketView[1].Price = 28000;
    // Only the view row was changed, so the price recorded for the batch comes from the view and
    // not from CountryMarket. Item and price together decide which batch a purchase joins.
    EXPECT_EQ(BuyToCargo(1, 1).CargoRow, 2);
    EXPECT_EQ(CargoRows(), 2);
    EXPECT_EQ(CargoHold[2].Price, 28000u);
    EXPECT_EQ(CargoHold[1].Quantity, 2);
}

TEST_F(TradingRulesTest, BuyingFiveTakesTheLastFive) {
    Offer(gun, 100, 5);
    ShowAll();
    EXPECT_EQ(BuyToCargo(1, 5).Refusal, TradeRefusal::None);
    EXPECT_EQ(CargoHold[1].Quantity, 5);
    // A sold-out row stays in the view with quantity 0, so row numbers do not shift; its buttons
    // go off and a further purchase is answered with Nothing.
    EXPECT_EQ(MarketView[1].Quantity, 0);
    const MarketRowButtons after = ButtonsForMarketRow(MarketView[1]);
    EXPECT_FALSE(after.Buy || after.BuyFive || after.BuyForAgency);
    EXPECT_EQ(BuyToCargo(1, 1).Refusal, TradeRefusal::Nothing);
}

TEST_F(TradingRulesTest, RefusedPurchasesChangeNothing) {
    Offer(tank, 30000, 4);
    ShowAll();
    const auto unchanged = [&] {
        EXPECT_EQ(GameState.Cash, 20000);
        EXPECT_EQ(MarketView[1].Quantity, 4);
        EXPECT_EQ(CargoRows(), 0);
    };
    GameState.Cash = 20000;
    EXPECT_EQ(BuyToCargo(1, 1).Refusal, TradeRefusal::NotEnoughMoney);
    EXPECT_EQ(RefusalText(TradeRefusal::NotEnoughMoney), "Not enough money");
    unchanged();
    // At 100 the tank is affordable, so the purchase gets past the money check and fails on cargo
    // room that is one short of its weight.
    MarketView[1].Price = 100;
    GameState.FreeCargo = static_cast<i32>(UnitCatalogue[tank].Weight) - 1;
    EXPECT_EQ(BuyToCargo(1, 1).Refusal, TradeRefusal::NotEnoughCargo);
    EXPECT_EQ(RefusalText(TradeRefusal::NotEnoughCargo), "Not enough free cargo space");
    // Cargo room is still too small here, so the answer Nothing shows that the quantity is checked
    // before the room.
    EXPECT_EQ(BuyToCargo(1, 5).Refusal, TradeRefusal::Nothing); // only 4 offered
    GameState.Cash = 20000;
    MarketView[1].Price = 30000;
    unchanged();
}

TEST_F(TradingRulesTest, ADocumentIsOwnedWhileItIsCarried) {
    Offer(document, 5000, 1);
    ShowAll();
    ASSERT_EQ(BuyToCargo(1, 1).Refusal, TradeRefusal::None);
    // Ownership is marked in the shared catalogue entry, not in the cargo row, so the sale has to
    // set it back.
    EXPECT_EQ(UnitCatalogue[document].Role, RoleOwned);
    const SaleOutcome sale = SellCargoRow(1, WholeCargoRow);
    EXPECT_EQ(sale.Refusal, TradeRefusal::None);
    EXPECT_EQ(UnitCatalogue[document].Role, RoleOrdinary);
}

TEST_F(TradingRulesTest, SalesPayTheOfferAndReturnTheGoods) {
    const int market = Offer(gun, 100, 3);
    ShowAll();
    // The tank has an offer of 0 and waits in row 1 for the refusal at the end; the guns were paid
    // at 80 and bring 120 each.
    Carry(tank, 20000, 0, 1);
    Carry(gun, 80, 120, 4);
    const i32 weight = static_cast<i32>(UnitCatalogue[gun].Weight);

    SaleOutcome one = SellCargoRow(2, 1);
    EXPECT_EQ(one.Refusal, TradeRefusal::None);
    EXPECT_EQ(one.Sold, 1);
    // Profit is the offer less the price paid, 120 - 80 for one gun; the three sold next bring 3 *
    // 40 = 120.
    EXPECT_EQ(one.Profit, 40);
    EXPECT_EQ(one.MarketViewRow, 1);
    EXPECT_FALSE(one.CargoRowGone);
    EXPECT_EQ(GameState.Cash, 1000120);
    // Carry fills the hold without taking cargo room, so this sale lifts free cargo above its
    // starting value.
    EXPECT_EQ(GameState.FreeCargo, StartCargo + weight);
    EXPECT_EQ(CargoHold[2].Quantity, 3);
    EXPECT_EQ(MarketView[1].Quantity, 4);
    EXPECT_EQ(CountryMarket[market].Quantity, 4);

    SaleOutcome all = SellCargoRow(2, WholeCargoRow);
    EXPECT_EQ(all.Sold, 3);
    EXPECT_EQ(all.Profit, 120);
    EXPECT_TRUE(all.CargoRowGone);
    EXPECT_EQ(CargoRows(), 1);
    // The row behind the last batch is cleared, not merely left out of the count.
    EXPECT_EQ(CargoHold[2].Number, 0);
    EXPECT_EQ(CountryMarket[market].Quantity, 7);

    // The tank's buyer is not here.
    const SaleOutcome refused = SellCargoRow(1, 1);
    // An offer of 0 marks goods that the country does not buy.
    EXPECT_EQ(refused.Refusal, TradeRefusal::NotInterested);
    EXPECT_EQ(RefusalText(refused.Refusal), Countries[Norway].Name.Str() + " not interested for this item");
    EXPECT_EQ(CargoHold[1].Quantity, 1);
    // 1000000 + 120 + 3 * 120; the refused sale added nothing.
    EXPECT_EQ(GameState.Cash, 1000480);
    EXPECT_EQ(SellCargoRow(7, 1).Refusal, TradeRefusal::Nothing);
}

TEST_F(TradingRulesTest, GoodsTheCountryDoesNotListJoinItsMarketAtTheirOffer) {
    Offer(gun, 100, 3);
    Carry(tank, 20000, 25000, 2);
    Carry(soldier, 900, 1000, 2);

    MarketCategory = 1; // small arms shown: the tank is listed but not shown
    FillMarketView(1);
    SaleOutcome tankSale = SellCargoRow(1, 1);
    // The tank joins the country's market as row 2 but not the view, which shows category 1 only;
    // 0 says that there is no view row to point at.
    EXPECT_EQ(tankSale.MarketViewRow, 0);
    ASSERT_EQ(CountryMarket[0].Number, 2);
    EXPECT_EQ(CountryMarket[2].Number, tank);
    // The new market row is priced at the 25000 the country paid, not at the 20000 the agency once
    // paid.
    EXPECT_EQ(CountryMarket[2].Price, 25000u);
    EXPECT_EQ(CountryMarket[2].Quantity, 1);
    EXPECT_EQ(MarketView[0].Number, 1);

    MarketCategory = 4; // humans shown: the soldier appears at once
    FillMarketView(4);
    // One of the two tanks is still in the hold, so its row remains and the soldiers are still at
    // cargo row 2.
    SaleOutcome soldierSale = SellCargoRow(2, WholeCargoRow);
    EXPECT_EQ(soldierSale.MarketViewRow, 1);
    EXPECT_EQ(MarketView[1].Number, soldier);
    EXPECT_EQ(MarketView[1].Price, 1000u);
    EXPECT_EQ(MarketView[1].Quantity, 2);
    EXPECT_EQ(CountryMarket[0].Number, 3);
}

TEST_F(TradingRulesTest, GoodsBoughtDuringAVisitSellBackAtTheirPrice) {
    Offer(tank, 30000, 3);
    ShowAll();
    ASSERT_EQ(BuyToCargo(1, 1).Refusal, TradeRefusal::None);
    const SaleOutcome sale = SellCargoRow(1, 1);
    EXPECT_EQ(sale.Profit, 0);
    EXPECT_EQ(GameState.Cash, 1000000);
    EXPECT_EQ(GameState.FreeCargo, StartCargo);
    EXPECT_EQ(MarketView[1].Quantity, 3);
}

TEST_F(TradingRulesTest, FullListsAndQuantitiesStayWithinTheirBounds) {
    Offer(gun, 10, 200);
    ShowAll();
    // With this much room, weight cannot cause a refusal, and only the limits on rows and
    // quantities are tested.
    GameState.FreeCargo = 100000000;
    // A batch of 254 takes 1 more, then the next 5 open a batch of their own.
    Carry(gun, 10, 10, 254);
    EXPECT_EQ(BuyToCargo(1, 1).CargoRow, 1);
    EXPECT_EQ(CargoHold[1].Quantity, 255);
    // Batch 1 is at 255, the most a quantity can hold, so the five go into a new batch.
    EXPECT_EQ(BuyToCargo(1, 5).CargoRow, 2);
    EXPECT_EQ(CargoHold[2].Quantity, 5);

    // A hold of 250 batches takes no new one and charges nothing.
    for (int row = CargoRows() + 1; row <= MaxListRows; ++row) Carry(tank, 1, 1, 1);
    // The cash is noted after the earlier purchases, so the later comparison covers the refused
    // one alone.
    const i32 cash = GameState.Cash;
    MarketView[1].Price = 11; // no batch was bought at this price
    const PurchaseOutcome full = BuyToCargo(1, 5);
    // Item and price match no batch and all 250 rows are taken, so the purchase must be refused
    // before any money is charged.
    EXPECT_EQ(full.Refusal, TradeRefusal::CargoListFull);
    EXPECT_FALSE(RefusalText(full.Refusal).empty());
    EXPECT_EQ(GameState.Cash, cash);
    EXPECT_EQ(CargoRows(), MaxListRows);
    MarketView[1].Price = 10;
    // The search has to pass over batch 1, which matches in item and price but is full, and go on
    // to batch 2.
    EXPECT_EQ(BuyToCargo(1, 1).CargoRow, 2); // batch 2 still has room

    // Returned pieces stop at 255 in the market.
    MarketView[1].Quantity = CountryMarket[1].Quantity = 250;
    // 250 + 255 would be 505. The market stops at 255, yet the sale still counts all 255 pieces as
    // sold.
    EXPECT_EQ(SellCargoRow(1, WholeCargoRow).Sold, 255);
    EXPECT_EQ(MarketView[1].Quantity, 255);
    EXPECT_EQ(CountryMarket[1].Quantity, 255);

    // A market of 250 rows buys goods it cannot list.
    for (int row = 2; row <= MaxListRows; ++row) Offer(gun, 10, 1);
    const int tankRow = 1 + 1; // the first tank batch after the gun batch moved up
    // Guards the row number worked out above; without it the sale below might test a gun batch,
    // which the market does list.
    ASSERT_EQ(CargoHold[tankRow].Number, tank);
    const SaleOutcome unlisted = SellCargoRow(static_cast<u8>(tankRow), 1);
    EXPECT_EQ(unlisted.Refusal, TradeRefusal::None);
    EXPECT_EQ(unlisted.MarketViewRow, 0);
    EXPECT_EQ(CountryMarket[0].Number, MaxListRows);
    // Offer adds rows to CountryMarket alone and the view was not filled again, so it still has
    // its single row.
    EXPECT_EQ(MarketView[0].Number, 1);
}

TEST_F(TradingRulesTest, DeletingACargoRowClosesTheGap) {
    Carry(gun, 1, 1, 1);
    Carry(tank, 2, 2, 2);
    Carry(soldier, 3, 3, 3);
    DeleteCargoRow(1);
    ASSERT_EQ(CargoRows(), 2);
    EXPECT_EQ(CargoHold[1].Number, tank);
    EXPECT_EQ(CargoHold[2].Number, soldier);
    // The later rows move up by one and the freed last row goes back to the template, so no second
    // copy of the soldiers is left behind.
    EXPECT_EQ(CargoHold[3], ItemTemplate);
    // Row 0 keeps the count and row 3 lies past the two rows in use; both requests must be
    // ignored.
    DeleteCargoRow(0);
    DeleteCargoRow(3);
    EXPECT_EQ(CargoRows(), 2);
}

TEST_F(TradingRulesTest, CargoOffersArePricedForTheCurrentCountry) {
    u16 newest = 0; // a tank only the richest countries trade
    for (int n = 1; n <= UnitCatalogue[0].Number && newest == 0; ++n)
        if (UnitCatalogue[n].Category == 2 && UnitCatalogue[n].Subcategory == 6 &&
            UnitCatalogue[n].Tier == 3 && UnitCatalogue[n].Unique == 0)
            newest = static_cast<u16>(n);
    // Stops the test if the catalogue has no such tank, since the lines below would otherwise
    // price row 0.
    ASSERT_NE(newest, 0);
    const u16 tank = newest;
    const UnitType& type = UnitCatalogue[tank];
    Carry(tank, 1, 0, 1);
    Carry(tank, 1, 0, 1);
    // Status and modifier are moved off their quiet values, so an offer that merely copied the
    // catalogue price would fail.
    Countries[Norway].Status = 5;
    Countries[Norway].PriceModifier = 2;
    PriceCargoOffers();
    const i32 expected =
        ComputeMarketPrice(tank, static_cast<i32>(type.Price), Norway, type.Subcategory, type.Category);
    EXPECT_GT(expected, static_cast<i32>(type.Price));
    EXPECT_EQ(CargoHold[1].OfferPrice, expected);
    // Both rows hold the same item, so pricing must go through the whole hold and not stop at the
    // first match.
    EXPECT_EQ(CargoHold[2].OfferPrice, expected);
    Countries[Norway].Level = 1; // a tank above the country's tiers is not traded
    PriceCargoOffers();
    // Pricing again replaces the earlier offer with 0, and such a row can no longer be sold here.
    EXPECT_EQ(CargoHold[1].OfferPrice, 0);
}

TEST_F(TradingRulesTest, AgencyPurchasesAreCheckedThenChargedAtTheLocalPrice) {
    Offer(cargoPlane, 70000, 2);
    Offer(document, 100, 1);
    ShowAll();
    GameState.Cash = 60000;
    EXPECT_EQ(CheckAgencyPurchase(1), TradeRefusal::NotEnoughMoney);
    // The document costs 100 and 60000 is at hand, so money is not the reason for this answer.
    EXPECT_EQ(CheckAgencyPurchase(2), TradeRefusal::Nothing); // documents are goods only
    GameState.Cash = 100000;
    EXPECT_EQ(CheckAgencyPurchase(1), TradeRefusal::None);

    // Ten cargo planes, some of them at stations, are the most the agency owns.
    for (int i = 0; i < MaxCargoPlanes; ++i) AddAgencyUnit(cargoPlane, 0, i % 2 == 0 ? 0 : 7);
    // The loop alternates 0 and 7 as the last argument, and the limit counts the planes of both
    // groups.
    EXPECT_FALSE(CanAddCargoPlane());
    EXPECT_EQ(CheckAgencyPurchase(1), TradeRefusal::CargoPlanesFull);
    EXPECT_EQ(RefusalText(TradeRefusal::CargoPlanesFull), "You already have maximum number of cargo planes");
    // Putting the template back frees slot 3 directly; nine planes remain and there is room for
    // one more.
    AgencyUnits[3] = AgencyUnitTemplate;
    EXPECT_TRUE(CanAddCargoPlane());

    const u8 slot = AddAgencyUnit(cargoPlane, 0, 0);
    // Read after the unit was added, so the comparison below covers only what
    // CompleteAgencyPurchase does.
    const i32 freeCargo = GameState.FreeCargo;
    // Buying for the agency takes two steps: the unit gets its slot first, then this call charges
    // the price, records it in that slot and takes one piece from the view and the market.
    CompleteAgencyPurchase(1, slot);
    EXPECT_EQ(GameState.Cash, 30000);
    EXPECT_EQ(AgencyUnits[slot].PricePaid, 70000u);
    EXPECT_EQ(GameState.FreeCargo, freeCargo);
    EXPECT_EQ(MarketView[1].Quantity, 1);
    EXPECT_EQ(CountryMarket[1].Quantity, 1);
    // Slot 0 tells the call that no unit was added, so it must charge nothing.
    CompleteAgencyPurchase(1, 0); // nothing was bought
    EXPECT_EQ(GameState.Cash, 30000);
}

TEST_F(TradingRulesTest, HeavyUnitsForTheAgencyNeedCargoRoom) {
    Offer(tank, 100, 1);
    Offer(fighter, 100, 1);
    ShowAll();
    // Both units cost 100, so only cargo room can tell them apart: 10 is too little for the tank,
    // while the fighter's weight is not counted.
    GameState.FreeCargo = 10;
    EXPECT_EQ(CheckAgencyPurchase(1), TradeRefusal::NotEnoughCargo);
    EXPECT_EQ(CheckAgencyPurchase(2), TradeRefusal::None); // a fighter flies on its own
}

TEST_F(TradingRulesTest, GridCellsShowTheRows) {
    UnitType plane = UnitCatalogue[cargoPlane];
    plane.Price = 1234567;
    plane.Quantity = 3;
    const auto market = MarketGridCells(plane);
    EXPECT_EQ(market[0], "");
    EXPECT_EQ(market[2], plane.Name.Str());
    EXPECT_EQ(market[4], "1,234,567$");
    // Cell 5 depends on the row and the grid: capacity for a cargo plane in the market, weight for
    // a gun there, and the country's offer in the cargo grid.
    EXPECT_EQ(market[5], "Cargo: " + std::to_string(plane.Capacity) + " T");
    EXPECT_EQ(market[6], "3");
    UnitType gunRow = UnitCatalogue[gun];
    gunRow.Price = 80;
    gunRow.OfferPrice = 0;
    const auto cargo = CargoGridCells(gunRow);
    EXPECT_EQ(cargo[4], "80$");
    EXPECT_EQ(cargo[5], "0$");
    EXPECT_EQ(MarketGridCells(gunRow)[5], FormatWeight(static_cast<i32>(gunRow.Weight)).Str());
    EXPECT_EQ(TierStars(0), "");
    EXPECT_EQ(TierStars(2), "**");
    EXPECT_EQ(TierStars(3), "***");
}
