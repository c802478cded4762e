// A quiet market in Norway (Normal status, level 5, no daily modifier) with
// an agency that has cash and cargo room; the tests list the offers.
#pragma once

#include "campaign/trading_rules.h"
#include "campaign_world_fixture.h"
#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/unit_type.h"
#include "trading_lists.h"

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
        QuietenCountries();
        GameState.CurrentCountry = Norway;
        GameState.Cash = 1000000;
        GameState.MaxCargo = GameState.FreeCargo = StartCargo;
        MarketCategory = 0;
        MarketRow = 1;
    }

    static int CargoRows() { return CargoHold[0].Number; }
};
