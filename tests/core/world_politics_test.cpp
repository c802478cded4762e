/*
 * Exercises how crises are handed out to countries and how they change from day to day. The tests
 * work on the global country table, quotas and game state, which the fixture rebuilds before each
 * one, and on a fake clock whose readings feed the random seeds. Tests of random picks repeat the
 * draw many times, moving the clock between draws, and collect the outcomes in a set. Tests of the
 * daily change instead search for a tick count that gives the wanted roll, so each branch is
 * reached on purpose.
 */
#include "core/countries.h"
#include "core/random_numbers.h"
#include "core/system_clock.h"
#include "core/world_politics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class WorldPoliticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetClock(&fake);
        BuildCountryTable();
        ResetCountryState();
        GameState.Day = 1;
        GameState.Minute = 0;
        // Quotas are global too; one left by an earlier test would add crises to the next
        // generated situation.
        for (auto& entry : WorldSituationQuota) entry = {};
    }
    // The fake clock is a member of the fixture, so it must be unhooked before the fixture is
    // destroyed.
    void TearDown() override { SetClock(nullptr); }

    // Moves the clock on so that each draw gets fresh seeds.
    void Tick(u32 step) {
        fake.ticks += step;
        fake.timeOfDay += step * 7;
    }
    // Marks the countries first..last busy by giving them a disorder. Those in the free list are
    // left as they are, not freed, so the table has to be reset beforehand.
    void BusyAllBut(int first, int last, std::initializer_list<int> free) {
        for (int k = first; k <= last; ++k)
            if (std::find(free.begin(), free.end(), k) == free.end()) Countries[k].Status = StatusDisorder;
    }
    // Looks one way only, in the country's own list; a caller for whom either direction will do
    // has to ask twice.
    bool Lists(int country, int neighbour) {
        for (u8 n : Countries[country].Neighbours)
            if (n == neighbour) return true;
        return false;
    }

    FakeClock fake;
};

TEST_F(WorldPoliticsTest, FiveWarsInTheMiddleEastMakeTenPairedCountries) {
    for (u32 run = 0; run < 20; ++run) {
        ResetCountryState();
        Tick(101);
        // The quota is a count and a region: five wars in region 4. Each war takes two countries,
        // hence the ten counted below.
        WorldSituationQuota[StatusWar] = {5, 4};
        GenerateWorldSituation();
        int atWar = 0;
        for (int k = 1; k <= 117; ++k) {
            const CountryRecord& c = Countries[k];
            if (c.Status == 0) continue;
            ASSERT_EQ(c.Status, StatusWar);
            ASSERT_EQ(c.Region, 4) << k;
            ++atWar;
            const CountryRecord& opponent = Countries[c.StatusPartner];
            EXPECT_EQ(opponent.Status, StatusWar);
            EXPECT_EQ(opponent.StatusPartner, k);
            // One side listing the other is enough, as the neighbour lists need not mirror each
            // other.
            EXPECT_TRUE(Lists(k, c.StatusPartner) || Lists(c.StatusPartner, k));
            EXPECT_EQ(c.StatusDay, 1);
        }
        EXPECT_EQ(atWar, 10) << run;
    }
}

TEST_F(WorldPoliticsTest, SanctionsSpareTheExemptAndNameAPower) {
    const std::set<int> exempt = {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91};
    std::set<int> powers;
    for (u32 run = 0; run < 400; ++run) {
        ResetCountryState();
        Tick(13);
        // Region 0 sets no limit on where the country lies. The result is the number of the
        // country picked, 0 when there is none.
        const u8 k = AssignRandomStatus(StatusSanctions, 0);
        ASSERT_NE(k, 0);
        EXPECT_EQ(exempt.count(k), 0u) << int(k);
        EXPECT_EQ(Countries[k].Status, StatusSanctions);
        EXPECT_EQ(Countries[k].StatusDay, GameState.Day);
        powers.insert(Countries[k].StatusPartner);
    }
    // The partner of a sanctioned country is the power behind the sanctions. All four must turn up
    // in the 400 runs, and all four are themselves exempt.
    EXPECT_EQ(powers, (std::set<int>{5, 9, 26, 29}));
    // Only exempt countries free: nobody can be sanctioned.
    ResetCountryState();
    BusyAllBut(1, 117, {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91});
    EXPECT_EQ(AssignRandomStatus(StatusSanctions, 0), 0);
    EXPECT_EQ(Countries[5].Status, 0);
}

TEST_F(WorldPoliticsTest, WarNeedsAFreeNeighbour) {
    // South America: only New Zealend (48), Chile (54) and Uruguay (56) are
    // free; Uruguay's neighbours 55 and 51 are busy.
    std::set<int> first;
    for (u32 run = 0; run < 200; ++run) {
        ResetCountryState();
        BusyAllBut(44, 56, {48, 54, 56});
        Tick(29);
        const u8 k = AssignRandomStatus(StatusColdWar, 3);
        first.insert(k);
        // Uruguay is free but has nobody free to fight, so it may be neither picked nor drawn in
        // as a partner.
        EXPECT_EQ(Countries[56].Status, 0);
        ASSERT_TRUE(k == 48 || k == 54) << int(k);
        EXPECT_EQ(Countries[48].Status, StatusColdWar);
        EXPECT_EQ(Countries[54].Status, StatusColdWar);
        EXPECT_EQ(Countries[48].StatusPartner, 54);
        EXPECT_EQ(Countries[54].StatusPartner, 48);
    }
    // Either side of the only possible pair can be the one returned, though both always get the
    // status.
    EXPECT_EQ(first, (std::set<int>{48, 54}));
    // Nothing left with a free neighbour.
    EXPECT_EQ(AssignRandomStatus(StatusWar, 3), 0);
}

TEST_F(WorldPoliticsTest, FullRegionIsSkippedAndTheQuotaGoesOn) {
    BusyAllBut(44, 56, {});
    // Region 3 is full, so these two disorders cannot be placed; the civil war in region 1 must
    // still come about.
    WorldSituationQuota[StatusDisorder] = {2, 3};
    WorldSituationQuota[StatusCivilWar] = {1, 1};
    GenerateWorldSituation();
    int civilWars = 0, others = 0;
    for (int k = 1; k <= 117; ++k) {
        if (Countries[k].Status == StatusCivilWar) {
            ++civilWars;
            EXPECT_EQ(Countries[k].Region, 1);
        } else if (Countries[k].Status != 0 && Countries[k].Region != 3) {
            ++others;
        }
    }
    EXPECT_EQ(civilWars, 1);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(AssignRandomStatus(StatusDisorder, 7), 0);
    EXPECT_EQ(AssignRandomStatus(0, 0), 0);
}

TEST_F(WorldPoliticsTest, ACountryWhoseCrisisEndedTodayIsNotPickedAgain) {
    GameState.Day = 9;
    // All of these countries are free, but a StatusDay equal to today bars them; only 39, dated
    // yesterday, remains.
    for (int k = 29; k <= 43; ++k) Countries[k].StatusDay = 9;
    Countries[39].StatusDay = 8;
    for (u32 run = 0; run < 50; ++run) {
        Countries[39].Status = 0;
        Tick(7);
        EXPECT_EQ(AssignRandomStatus(StatusDisorder, 2), 39);
        EXPECT_EQ(Countries[39].StatusDay, 9);
        // The pick has just stamped today's date on 39, which would bar it from the next run.
        Countries[39].StatusDay = 8;
    }
}

TEST_F(WorldPoliticsTest, PickFreeNeighbourTakesOnlyFreeOnes) {
    // Russia's neighbours: 3, 24, 21, 22, 23.
    Countries[3].Status = StatusWar;
    Countries[21].Status = StatusDisorder;
    std::set<int> seen;
    for (u32 run = 0; run < 200; ++run) {
        Tick(3);
        seen.insert(PickFreeNeighbour(26));
    }
    // Of the five neighbours 3 and 21 are busy, which leaves these three.
    EXPECT_EQ(seen, (std::set<int>{22, 23, 24}));
    Countries[22].Status = Countries[23].Status = Countries[24].Status = StatusSanctions;
    EXPECT_EQ(PickFreeNeighbour(26), 0);
}

// One row of the table: a status and a roll r, the status that must follow, and whether the crisis
// is over.
struct RollCase {
    u8 status;
    int r;
    u8 becomes;
    bool ended;
};

TEST(RollStatusChange, DailyChangeTable) {
    // The rolls sit on both sides of each threshold: a disorder ends up to 5, turns into civil war
    // from 6 to 15 and stays as it is from 16.
    const RollCase cases[] = {
        {StatusDisorder, 1, StatusNormal, true},
        {StatusDisorder, 5, StatusNormal, true},
        {StatusDisorder, 6, StatusCivilWar, false},
        {StatusDisorder, 15, StatusCivilWar, false},
        {StatusDisorder, 16, StatusDisorder, false},
        {StatusSanctions, 7, StatusNormal, true},
        {StatusSanctions, 8, StatusSanctions, false},
        {StatusColdWar, 2, StatusNormal, true},
        {StatusColdWar, 3, StatusWar, false},
        {StatusColdWar, 6, StatusWar, false},
        {StatusColdWar, 7, StatusColdWar, false},
        {StatusCivilWar, 7, StatusNormal, true},
        {StatusCivilWar, 8, StatusCivilWar, false},
        {StatusWar, 5, StatusNormal, true},
        {StatusWar, 6, StatusColdWar, false},
        {StatusWar, 7, StatusColdWar, false},
        {StatusWar, 8, StatusWar, false},
        {StatusWar, 100, StatusWar, false},
    };
    for (const RollCase& c : cases) {
        const StatusRoll roll = RollStatusChange(c.status, c.r);
        EXPECT_EQ(roll.NewStatus, c.becomes) << int(c.status) << " r=" << c.r;
        EXPECT_EQ(roll.Ended, c.ended) << int(c.status) << " r=" << c.r;
        EXPECT_EQ(roll.Changed, c.becomes != c.status) << int(c.status) << " r=" << c.r;
    }
}

// The tick count on which the daily roll of a country comes out in lo..hi.
u32 TicksForRoll(u8 country, u8 status, int lo, int hi) {
    for (u32 ticks = 0;; ++ticks) {
        SeedRandom(ticks + 3u * GameState.Minute + 5u * country + 10u * status);
        const int r = RandomInt(1, 101);
        if (r >= lo && r <= hi) return ticks;
    }
}

TEST_F(WorldPoliticsTest, EvolveColdWarMovesBothSides) {
    GameState.Minute = 17;
    auto startColdWar = [] {
        Countries[57].Status = Countries[58].Status = StatusColdWar;
        Countries[57].StatusPartner = 58;
        Countries[58].StatusPartner = 57;
        Countries[57].StatusDay = Countries[58].StatusDay = 1;
    };
    u8 oldStatus = 0, newStatus = 0;
    StatusChangeResult result;

    startColdWar();
    fake.ticks = TicksForRoll(57, StatusColdWar, 2, 2);
    EvolveCountryStatus(57, oldStatus, newStatus, result);
    EXPECT_EQ(oldStatus, StatusColdWar);
    EXPECT_EQ(newStatus, StatusNormal);
    EXPECT_EQ(result, (StatusChangeResult{StatusEndedWithOpponent, 58}));
    EXPECT_EQ(Countries[57].Status, 0);
    EXPECT_EQ(Countries[58].Status, 0);
    // The end of a crisis clears the status on both sides but leaves the partner number standing.
    EXPECT_EQ(Countries[57].StatusPartner, 58);

    startColdWar();
    fake.ticks = TicksForRoll(57, StatusColdWar, 3, 6);
    EvolveCountryStatus(57, oldStatus, newStatus, result);
    EXPECT_EQ(newStatus, StatusWar);
    // The result still held the ended crisis from the call before, so the function has to clear it
    // when nothing ends.
    EXPECT_EQ(result, (StatusChangeResult{}));
    EXPECT_EQ(Countries[58].Status, StatusWar);
    EXPECT_EQ(Countries[57].StatusDay, 1);

    startColdWar();
    fake.ticks = TicksForRoll(57, StatusColdWar, 7, 100);
    EvolveCountryStatus(57, oldStatus, newStatus, result);
    EXPECT_EQ(newStatus, StatusColdWar);
    EXPECT_EQ(result, (StatusChangeResult{}));
    EXPECT_EQ(Countries[58].Status, StatusColdWar);
}

TEST_F(WorldPoliticsTest, EvolveCrisesWithoutOpponent) {
    u8 oldStatus = 0, newStatus = 0;
    StatusChangeResult result;

    Countries[12].Status = StatusDisorder;
    fake.ticks = TicksForRoll(12, StatusDisorder, 6, 15);
    EvolveCountryStatus(12, oldStatus, newStatus, result);
    EXPECT_EQ(newStatus, StatusCivilWar);
    EXPECT_EQ(result, (StatusChangeResult{}));
    EXPECT_EQ(Countries[12].Status, StatusCivilWar);

    Countries[40].Status = StatusSanctions;
    Countries[40].StatusPartner = 9;
    fake.ticks = TicksForRoll(40, StatusSanctions, 1, 7);
    EvolveCountryStatus(40, oldStatus, newStatus, result);
    EXPECT_EQ(newStatus, StatusNormal);
    // Sanctions have a partner but no opponent: the end is reported with country 0, and the status
    // of power 9 is not touched.
    EXPECT_EQ(result, (StatusChangeResult{StatusEnded, 0}));
    EXPECT_EQ(Countries[40].StatusPartner, 9);
    EXPECT_EQ(Countries[9].Status, 0);
}

} // namespace
