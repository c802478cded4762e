// A quiet market in Norway (Normal status, level 5, no daily modifier) with
// an agency that has cash and cargo room; the tests list the offers.
#pragma once

#include "campaign/trading_rules.h"
#include "campaign_world_fixture.h"
#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

class TradingTest : public CampaignWorldTest {
  protected:
    static constexpr u8 Norway = 1;
    static constexpr i32 StartCargo = 500000;

    void SetUp() override {
        CampaignWorldTest::SetUp();
        ResetAgencyUnits();
        ResetCountryMarket();
        ResetMarketView();
        for (int c = 1; c <= MaxCountries; ++c) {
            Countries[c].Status = 0;
            Countries[c].Level = 5;
            Countries[c].PriceModifier = 0;
        }
        GameState.CurrentCountry = Norway;
        GameState.Cash = 1000000;
        GameState.MaxCargo = GameState.FreeCargo = StartCargo;
        MarketCategory = 0;
        MarketRow = 1;
    }

    // The first catalogue type of a kind.
    static u16 FirstOfKind(u8 category, u8 subcategory) {
        for (int n = 1; n <= UnitCatalogue[0].Number; ++n) {
            const UnitType& type = UnitCatalogue[n];
            if (type.Number != 0 && type.Category == category && type.Subcategory == subcategory)
                return type.Number;
        }
        ADD_FAILURE() << "no type of " << int(category) << "/" << int(subcategory);
        return 0;
    }

    // Appends an offer to the country's market; the row number.
    static int Offer(u16 item, u32 price, u8 quantity) {
        const int row = CountryMarket[0].Number + 1;
        CountryMarket[row] = UnitCatalogue[item];
        CountryMarket[row].Price = price;
        CountryMarket[row].Quantity = quantity;
        CountryMarket[0].Number = static_cast<u16>(row);
        return row;
    }

    // A batch in the cargo hold; the row number.
    static int Carry(u16 item, u32 paid, i32 offer, u8 quantity) {
        const int row = CargoHold[0].Number + 1;
        CargoHold[row] = UnitCatalogue[item];
        CargoHold[row].Price = paid;
        CargoHold[row].OfferPrice = offer;
        CargoHold[row].Quantity = quantity;
        CargoHold[0].Number = static_cast<u16>(row);
        return row;
    }

    static int CargoRows() { return CargoHold[0].Number; }
};
