/*
 * Checks the list of prices a unit would fetch at the agency's stations, and the piles of
 * banknotes that picture a profit. The list tests compare SalePriceEntries with
 * ComputeMarketPrice, so they follow the market rules instead of fixing amounts. The banknote
 * tests need no game state: PlanBanknotes works from a profit and a window width alone.
 */
#include "campaign/market_rules.h"
#include "campaign/sale_prices.h"
#include "campaign/sale_profit_notes.h"
#include "trading_fixture.h"

namespace {

class SalePricesTest : public TradingTest {
  protected:
    void SetUp() override {
        TradingTest::SetUp();
        tank = FirstOfKind(2, 6);
    }
    // Uses the country's status, level and modifier as they are at the moment of the call, so it
    // must run after a test has changed them.
    i32 PriceIn(u8 country) const {
        const UnitType& type = UnitCatalogue[tank];
        return ComputeMarketPrice(tank, static_cast<i32>(type.Price), country, type.Subcategory,
                                  type.Category);
    }
    u16 tank = 0;
};

} // namespace

TEST_F(SalePricesTest, NoStationNoEntries) {
    EXPECT_TRUE(SalePriceEntries(tank).empty());
}

TEST_F(SalePricesTest, StationsAreListedByPriceWithTheProfitAgainstHere) {
    constexpr u8 Dear = 20, Cheap = 21, Deaf = 22, Dearer = 23;
    Countries[Dear].Status = 5; // war: tanks +40 %
    Countries[Cheap].PriceModifier = -3;
    Countries[Deaf].Level = 0; // trades no tier at all
    Countries[Dearer].Status = 5;
    Countries[Dearer].PriceModifier = 3;
    // The stations are added from the lowest price to the highest, the reverse of the expected
    // list, so insertion order cannot pass for sorting. With a base of 100000 they pay 0, 97000,
    // 140000 and 144200.
    PutStation(Deaf, 1);
    PutStation(Cheap, 2);
    PutStation(Dear, 1);
    PutStation(Dearer, 3);

    const std::vector<SalePriceEntry> entries = SalePriceEntries(tank);
    ASSERT_EQ(entries.size(), 4u);
    const i32 here = PriceIn(Norway);
    const u8 order[] = {Dearer, Dear, Cheap, Deaf};
    for (std::size_t k = 0; k < entries.size(); ++k) EXPECT_EQ(entries[k].Country, order[k]) << k;
    EXPECT_EQ(entries[0].Price, PriceIn(Dearer));
    EXPECT_EQ(entries[1].Profit, PriceIn(Dear) - here);
    EXPECT_GT(entries[1].Profit, 0);
    EXPECT_LT(entries[2].Profit, 0); // cheaper than here: a loss
    EXPECT_EQ(entries[3].Price, 0);  // "(Not interested)" comes last
    // A country that does not trade the tank shows no profit at all, not a loss of the whole local
    // price.
    EXPECT_EQ(entries[3].Profit, 0);
}

TEST(SaleProfitNotes, PilesOfNotesForAProfit) {
    struct Case {
        i32 profit;
        const char* first;
        int firstCount;
        const char* second;
        int secondCount;
        int spacing;
    };
    // Each pile shows one decimal digit of the profit, and the rest is dropped: 2504 gives two
    // thousands and five hundreds. A zero digit is passed over, so 2050 pairs thousands with tens.
    // An exact power of ten stays with the smaller note, as 100 is ten tens. Above a million the
    // notes move closer together, from 30 to 27.
    const Case cases[] = {
        {99, "DOL10", 9, "", 0, 30},
        {100, "DOL10", 10, "", 0, 30},
        {2504, "DOL1000", 2, "DOL100", 5, 30},
        {2050, "DOL1000", 2, "DOL10", 5, 30},
        {100000, "DOL10000", 10, "", 0, 30},
        {1000000, "DOL100000", 10, "", 0, 30},
        {1050000, "DOL100000", 10, "DOL10000", 5, 27},
        {1500000, "DOL100000", 10, "DOL100000", 5, 27},
        {150000000, "DOL100000", 10, "DOL100000", 10, 27},
        {900000000, "DOL100000", 10, "DOL100000", 10, 27}, // beyond the top band: the top piles
        {5, "", 0, "", 0, 30},                             // less than ten dollars: no note
        {-500, "", 0, "", 0, 30},
    };
    for (const Case& c : cases) {
        const BanknoteLayout layout = PlanBanknotes(c.profit, 450);
        EXPECT_EQ(layout.First.Note, c.first) << c.profit;
        EXPECT_EQ(layout.First.Count, c.firstCount) << c.profit;
        EXPECT_EQ(layout.Second.Note, c.second) << c.profit;
        EXPECT_EQ(layout.Second.Count, c.secondCount) << c.profit;
        EXPECT_EQ(layout.Spacing, c.spacing) << c.profit;
    }
}

TEST(SaleProfitNotes, PilesAreCentred) {
    const BanknoteLayout small = PlanBanknotes(2504, 450);
    // A note is 200 pixels wide and each further one adds the spacing, so two notes span 230 and
    // start at 110.
    EXPECT_EQ(small.First.Left, (450 - (30 + 200)) / 2);
    EXPECT_EQ(small.Second.Left, (450 - (4 * 30 + 200)) / 2);
    const BanknoteLayout wide = PlanBanknotes(1500000, 450);
    // Half of the 7 pixels left over is cut down to 3 by integer division.
    EXPECT_EQ(wide.First.Left, 3);                      // ten notes 27 apart span 443 pixels
    EXPECT_EQ(wide.Second.Left, 71);                    // five of them span 308
    // The span is 9 * 30 + 200 = 470, wider than the 450 available, so the left edge goes negative
    // and is not clamped to 0.
    EXPECT_EQ(PlanBanknotes(100, 450).First.Left, -10); // ten notes 30 apart overhang the window
}
