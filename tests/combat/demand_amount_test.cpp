#include "combat/demand_amount.h"

#include "combat_fixture.h"

namespace {

using DemandAmountTest = CombatTest;

TEST_F(DemandAmountTest, CustomsAndCriminalsDemand) {
    // Customs: a tenth of the cargo's value.
    CargoHold[0].Number = 2;
    CargoHold[1].Price = 30000;
    CargoHold[1].Quantity = 3;
    CargoHold[2].Price = 5000;
    CargoHold[2].Quantity = 2;
    EXPECT_EQ(ComputeDemandAmount(21, 5), 10000);
    // No cargo: a tenth of the cash.
    CargoHold.Fill(ItemTemplate);
    GameState.Cash = 20000;
    EXPECT_EQ(ComputeDemandAmount(21, 5), 2000);
    // No cargo and no cash on day 1: 500, which the random demand replaces.
    GameState.Cash = 0;
    for (u32 ms = 0; ms < 5000; ms += 321) {
        clock.timeOfDay = 40000000 + ms;
        const i32 d = ComputeDemandAmount(21, 5);
        EXPECT_TRUE(d == 2000 || d == 4000 || d == 6000 || d == 8000 || d == 10000) << d;
    }
    // Criminals take a share of the cash by the country's ratings.
    Countries[5].Ratings[1] = 5;
    Countries[5].Ratings[2] = 5;
    GameState.Cash = 24000;
    EXPECT_EQ(ComputeDemandAmount(43, 5), 4000);
    Countries[5].Ratings[1] = 1;
    Countries[5].Ratings[2] = 1;
    GameState.ThreatLevel = 3;
    EXPECT_EQ(ComputeDemandAmount(43, 5), 24000); // never more than the cash
}

TEST_F(DemandAmountTest, CriminalsTakeAllOfALargeCash) {
    // A share above one of a cash near the 32-bit limit is still capped at the cash.
    Countries[5].Ratings[1] = 1;
    Countries[5].Ratings[2] = 1;
    for (const u8 threat : {3, 4}) {
        GameState.ThreatLevel = threat;
        for (const i32 cash : {2147483647, 2147480000, 2000000000}) {
            GameState.Cash = cash;
            EXPECT_EQ(ComputeDemandAmount(43, 5), cash) << "threat " << int(threat);
        }
    }
}

TEST_F(DemandAmountTest, LootAndContractRanges) {
    struct Case {
        u8 rating, status;
        i32 low, high;
    };
    const Case cases[] = {{3, 0, 396900, 731400}, {1, 5, 4200, 7700}};
    for (const Case& c : cases) {
        GameState.CurrentCountry = 30;
        Countries[30].Ratings.Fill(c.rating);
        Countries[30].Status = c.status;
        i32 low = 1 << 30, high = 0;
        for (u32 ms = 0; ms < 60000; ms += 7) {
            clock.timeOfDay = 1000000 + ms;
            const i32 amount = ComputeActionAmount();
            low = std::min(low, amount);
            high = std::max(high, amount);
        }
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

} // namespace
