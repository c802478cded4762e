#include "../core/static_world_fixture.h"
#include "campaign/market_rules.h"
#include "core/game_reset.h"
#include "core/percent.h"
#include "core/random_numbers.h"
#include "core/tier_rules.h"

namespace {

constexpr u8 Norway = 1, France = 5, Italy = 13, UnitedStates = 29;
constexpr u16 Beretta = 41;      // hand gun, tier 1, made in Italy
constexpr u16 Browning = 78;     // machine gun
constexpr u16 Wolf = 200;        // light armoured vehicle
constexpr u16 Abrams = 254;      // the tank, tier 3, made in the United States
constexpr u16 Catherine = 435;   // a secretary nobody may hire
constexpr u16 SpyCode = 599;     // a document, made in the United States
constexpr u16 Amateur = 266;     // bodyguards, tier 0
constexpr u16 Gomes = 359;       // an agent
constexpr u16 PoliceGroup = 329; // police

class MarketRulesTest : public StaticWorldTest {
  protected:
    void SetUp() override {
        StaticWorldTest::SetUp();
        ResetGameState();
        GameState.CountryCount = MaxCountries;
        GameState.CurrentCountry = Norway;
    }

    // A moment at which the quantity draw of the item gives r.
    void DrawQuantityPercent(u16 item, int r) {
        for (u32 ticks = 1; ticks < 100000; ++ticks) {
            SeedRandom(ticks + 3u * item + 5u * GameState.Minute);
            if (RandomInt(-50, 51) == r) {
                clock.ticks = ticks;
                return;
            }
        }
        FAIL() << "no moment draws " << r;
    }

    void SetCountry(u8 country, u8 status, u8 level, i8 modifier) {
        Countries[country].Status = status;
        Countries[country].Level = level;
        Countries[country].PriceModifier = modifier;
    }
};

} // namespace

TEST_F(MarketRulesTest, PricesFollowStatusAndTheDailyModifier) {
    struct Case {
        u16 item;
        i32 base;
        u8 status;
        i8 modifier;
        i32 expected;
    };
    const Case cases[] = {
        {Abrams, 100000, 5, 0, 140000},                            // war: step 7 is 40 %
        {Abrams, 100000, 5, 2, 142800}, {Catherine, 30, 2, 0, 31}, // +5 % of 30 falls just below the half
        {Beretta, 1000, 0, 0, 1000},                               // Normal: the catalogue price
        {Beretta, 1000, 0, -3, 970},                               // and the modifier's percentage
        {Beretta, 1000, 1, 0, 1300},                               // disorder: small arms +30 %
        {Gomes, 1000, 4, 1, 909},                                  // civil war: hired people -10 %, then +1 %
        {SpyCode, 1000, 3, 0, 950},                                // cold war: documents -5 %
        {Browning, 2000, 3, -1, 2376},                             // 2000 + 20 %, then -1 %
    };
    for (const Case& c : cases) {
        SetCountry(France, c.status, 5, c.modifier);
        const UnitType& type = UnitCatalogue[c.item];
        EXPECT_EQ(ComputeMarketPrice(c.item, c.base, France, type.Subcategory, type.Category), c.expected)
            << c.item << " status " << int(c.status);
    }
}

TEST_F(MarketRulesTest, HomeMadeGoodsAreCheaperOnlyOnTheSpot) {
    SetCountry(Italy, 0, 5, 0);
    SetCountry(UnitedStates, 0, 5, 0);
    GameState.CurrentCountry = Italy;
    EXPECT_EQ(ComputeMarketPrice(Beretta, 1000, Italy, 1, 1), 900);
    GameState.CurrentCountry = UnitedStates;
    EXPECT_EQ(ComputeMarketPrice(Beretta, 1000, Italy, 1, 1), 1000);
    EXPECT_EQ(ComputeMarketPrice(SpyCode, 1000, UnitedStates, 3, 7), 800);
    // The discount comes before the status percentage.
    Countries[UnitedStates].Status = 5;
    EXPECT_EQ(ComputeMarketPrice(SpyCode, 1000, UnitedStates, 3, 7), 720);
}

TEST_F(MarketRulesTest, TiersOutsideTheLevelAreNotTraded) {
    SetCountry(Norway, 0, 1, 0); // trades tiers 0..1
    const UnitType& tank = UnitCatalogue[Abrams];
    EXPECT_EQ(ComputeMarketPrice(Abrams, 100000, Norway, tank.Subcategory, tank.Category), 0);
    // A unique item is priced whatever its tier.
    ASSERT_EQ(UnitCatalogue[SpyCode].Tier, 3);
    EXPECT_EQ(ComputeMarketPrice(SpyCode, 1000, Norway, 3, 7), 1000);
    SetCountry(Norway, 0, 5, 0);
    EXPECT_EQ(ComputeMarketPrice(Abrams, 100000, Norway, tank.Subcategory, tank.Category), 100000);
}

TEST_F(MarketRulesTest, OfferedQuantities) {
    struct Case {
        u16 item;
        int r;
        u8 level, status;
        u8 expected;
    };
    const Case cases[] = {
        {Beretta, 50, 5, 0, 27},                          // the most any market offers: 14 + 7, then +30 %
        {Beretta, 0, 3, 0, 14},   {Abrams, -50, 1, 5, 0}, // 3, then -1 and -2: listed, but none to buy
        {Wolf, 0, 4, 0, 11},                              // 10 + 15 % falls just below the half
        {Wolf, 0, 3, 1, 7},                               // 10 - 35 % likewise
        {Browning, -50, 2, 3, 1},                         // 2, then 0 and -1
    };
    for (const Case& c : cases) {
        SetCountry(France, c.status, c.level, 0);
        DrawQuantityPercent(c.item, c.r);
        EXPECT_EQ(ComputeOfferQuantity(c.item, France), c.expected) << c.item << " r " << c.r;
    }
    // People, agents and documents come one at a time.
    for (u16 item : {Catherine, Gomes, SpyCode}) EXPECT_EQ(ComputeOfferQuantity(item, France), 1) << item;
}

TEST_F(MarketRulesTest, WhatACountryOffers) {
    SetCountry(Norway, 0, 4, 0); // tiers 1..2
    auto offered = [](u16 item) { return IsOfferedInCountry(item); };
    UnitType& gun = UnitCatalogue[Beretta];
    gun.Origin = Italy;
    gun.Producers[1] = Norway;
    for (u8 tier : {0, 1, 2}) {
        gun.Tier = tier;
        EXPECT_TRUE(offered(Beretta)) << "producer, tier " << int(tier);
    }
    gun.Tier = 3;
    EXPECT_FALSE(offered(Beretta));
    gun.Producers[1] = 0;
    gun.Origin = Norway;
    for (u8 tier : {1, 2, 3}) {
        gun.Tier = tier;
        EXPECT_TRUE(offered(Beretta)) << "origin, tier " << int(tier);
    }
    gun.Tier = 0;
    EXPECT_FALSE(offered(Beretta));

    // Police and criminals never; bodyguards where the level allows their tier.
    UnitCatalogue[PoliceGroup].Origin = Norway;
    UnitCatalogue[PoliceGroup].Producers[1] = Norway;
    EXPECT_FALSE(offered(PoliceGroup));
    for (u16 n = 271; n <= 345; ++n) EXPECT_FALSE(offered(n)) << n;
    ASSERT_EQ(UnitCatalogue[Amateur].Tier, 0);
    EXPECT_FALSE(offered(Amateur));
    Countries[Norway].Level = 1;
    EXPECT_TRUE(offered(Amateur));

    // A unique item is offered only at its origin, unless it is owned or kept back.
    UnitType& agent = UnitCatalogue[Gomes];
    agent.Origin = Italy;
    EXPECT_FALSE(offered(Gomes));
    agent.Origin = Norway;
    EXPECT_TRUE(offered(Gomes));
    for (u8 role : {RoleOwned, RoleReservedNowOwned, RoleReserved}) {
        agent.Role = role;
        EXPECT_FALSE(offered(Gomes)) << int(role);
    }
    UnitCatalogue[Catherine].Origin = Norway;
    EXPECT_FALSE(offered(Catherine));
}

TEST_F(MarketRulesTest, TheMarketListInCatalogueOrder) {
    SetCountry(Italy, 2, 5, 1);
    GameState.CurrentCountry = Italy;
    BuildCountryMarket();
    const int rows = CountryMarket[0].Number;
    ASSERT_GT(rows, 0);
    int previous = 0;
    for (int r = 1; r <= rows; ++r) {
        const UnitType& row = CountryMarket[r];
        const UnitType& type = UnitCatalogue[row.Number];
        EXPECT_GT(row.Number, previous);
        previous = row.Number;
        EXPECT_TRUE(IsOfferedInCountry(row.Number));
        EXPECT_EQ(row.Name, type.Name.View());
        EXPECT_EQ(row.Price, static_cast<u32>(ComputeMarketPrice(row.Number, static_cast<i32>(type.Price),
                                                                 Italy, type.Subcategory, type.Category)));
        EXPECT_LE(row.Quantity, 27);
    }
    EXPECT_EQ(CountryMarket[rows + 1], ItemTemplate);
    int expected = 0;
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Number != 0 && IsOfferedInCountry(static_cast<u16>(n))) ++expected;
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(UnitCatalogue[Beretta].Origin, Italy);
    // The Beretta is Italian: 90 %, then +25 % for sanctions, then +1 %.
    bool listed = false;
    for (int r = 1; r <= rows; ++r)
        if (CountryMarket[r].Number == Beretta) {
            listed = true;
            const i32 p = static_cast<i32>(ScaleBy(UnitCatalogue[Beretta].Price, 0.9L));
            const i32 p2 = p + static_cast<i32>(PercentOf(p, 25));
            EXPECT_EQ(static_cast<i32>(CountryMarket[r].Price), p2 + static_cast<i32>(HundredthOf(p2)));
        }
    EXPECT_TRUE(listed);
}

TEST_F(MarketRulesTest, EveryCountryAtEveryLevelOffersGoods) {
    for (int country = 1; country <= MaxCountries; ++country) {
        const u8 ownLevel = Countries[country].Level;
        for (u8 level = 1; level <= 5; ++level) {
            SetCountry(static_cast<u8>(country), static_cast<u8>(level % 6), level, 0);
            GameState.CurrentCountry = static_cast<u8>(country);
            NextMoment(static_cast<u32>(country * 5 + level));
            BuildCountryMarket();
            const int rows = CountryMarket[0].Number;
            EXPECT_GT(rows, 0) << country << " level " << int(level);
            EXPECT_LE(rows, MaxListRows);
            for (int r = 1; r <= rows; ++r) {
                EXPECT_LE(CountryMarket[r].Quantity, 27);
                // At the country's own level every offered good has a price.
                if (level == ownLevel) {
                    EXPECT_GT(CountryMarket[r].Price, 0u) << country << " " << CountryMarket[r].Number;
                }
            }
        }
    }
}

TEST_F(MarketRulesTest, AFullListStopsAtItsLastRow) {
    // Make nearly everything a home-made good of a level-5 country.
    for (int n = 41; n <= UnitCatalogue[0].Number; ++n) {
        UnitType& type = UnitCatalogue[n];
        type.Origin = France;
        type.Tier = 2;
        type.Unique = 0;
        type.Role = RoleOrdinary;
    }
    SetCountry(France, 0, 5, 0);
    GameState.CurrentCountry = France;
    BuildCountryMarket();
    ASSERT_EQ(CountryMarket[0].Number, MaxListRows);
    int row = 0, last = 0;
    for (int n = 1; n <= UnitCatalogue[0].Number && row < MaxListRows; ++n)
        if (UnitCatalogue[n].Number != 0 && IsOfferedInCountry(static_cast<u16>(n))) {
            ++row;
            last = n;
        }
    EXPECT_EQ(CountryMarket[MaxListRows].Number, last);
}
