/*
 * Checks the world table of 117 countries, the groups laid over it, and the random draws of
 * places, attitudes and price modifiers. The fixture rebuilds the global tables and installs a
 * hand-set clock before each test, so a test chooses the readings that the draws see. Place codes
 * recur in the tests: 1 to 117 name a country, 151 to 163 a group and 201 to 206 a region. Random
 * results are checked by moving the clock through many readings and comparing the set or span that
 * came out with the full expected one.
 */
#include "core/countries.h"
#include "core/game_setup.h"
#include "core/random_numbers.h"
#include "core/system_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

class CountriesTest : public ::testing::Test {
  protected:
    // Countries and CountryGroups are globals that outlive a test, so rebuilding them here undoes
    // names and groups that an earlier test changed.
    void SetUp() override {
        SetClock(&fake);
        BuildCountryTable();
        BuildCountryGroups();
        ResetCountryState();
    }
    // SetClock holds the address of a member that dies with the fixture, so it has to be replaced
    // before then.
    void TearDown() override { SetClock(nullptr); }

    // Unused neighbour places hold 0. Skipping them keeps the remaining numbers in stored order,
    // which the tests that compare vectors depend on.
    std::vector<u8> NeighboursOf(int k) {
        std::vector<u8> list;
        for (u8 n : Countries[k].Neighbours)
            if (n != 0) list.push_back(n);
        return list;
    }
    // Every country a code can yield, over many clock readings.
    std::set<int> PickSet(u8 code, u16 salt = 0) {
        // A returned 0 goes into the set as well, so a result of {0} means that no reading yielded
        // a country.
        std::set<int> seen;
        for (u32 t = 0; t < 3000; ++t) {
            // The two readings advance by different steps, and ticks run from 5000 to 55983 over
            // the 3000 draws.
            fake.ticks = 5000 + 17 * t;
            fake.timeOfDay = 1000 + 31 * t;
            seen.insert(PickRandomCountry(code, salt));
        }
        return seen;
    }

    FakeClock fake;
};

// Both ends are included, so Range(1, 28) holds 28 numbers; lo above hi gives an empty set.
std::set<int> Range(int lo, int hi) {
    std::set<int> out;
    for (int k = lo; k <= hi; ++k) out.insert(k);
    return out;
}

TEST_F(CountriesTest, TableRowsAsAuthored) {
    EXPECT_EQ(GameState.CountryCount, 117);
    const CountryRecord& norway = Countries[1];
    EXPECT_EQ(norway.Name, "Norway");
    EXPECT_EQ(norway.Region, 1);
    EXPECT_EQ(norway.Ratings[1], 5);
    EXPECT_EQ(norway.Ratings[2], 3);
    EXPECT_EQ(norway.Ratings[3], 4);
    EXPECT_EQ(norway.Level, 4);
    EXPECT_EQ(norway.BlocLeader, 29);
    EXPECT_EQ(norway.WorldX, 295);
    EXPECT_EQ(norway.WorldY, 139);
    // Vectors compare element by element, so this pins the stored order of the neighbours too,
    // which the sets from PickSet cannot do.
    EXPECT_EQ(NeighboursOf(1), (std::vector<u8>{2, 4, 9}));
    EXPECT_EQ(norway.RegionX, 286);
    EXPECT_EQ(norway.RegionY, 47);
    EXPECT_EQ(norway.RegionX2, 0);
    EXPECT_EQ(Countries[8].RegionX2, 238);
    EXPECT_EQ(Countries[8].RegionY2, 219);
    EXPECT_EQ(Countries[90].RegionY2, 430);
    EXPECT_EQ(NeighboursOf(51), (std::vector<u8>{44, 50, 55, 52, 53, 46, 45, 56}));
    EXPECT_EQ(NeighboursOf(117), (std::vector<u8>{111, 110}));
    // The table, not the bloc prose: France and Britain belong to the US bloc.
    EXPECT_EQ(Countries[5].BlocLeader, 29);
    EXPECT_EQ(Countries[9].BlocLeader, 29);
    EXPECT_EQ(Countries[26].BlocLeader, 26);
    // A leader may itself follow another: 11 points to 9 while 9 points to 29, so BlocLeader is
    // one step and not the end of a chain.
    EXPECT_EQ(Countries[11].BlocLeader, 9);
    EXPECT_EQ(Countries[46].BlocLeader, 5);
    EXPECT_EQ(Countries[116].Level, 5);
    EXPECT_EQ(Countries[48].Region, 3);
}

TEST_F(CountriesTest, NamesKeepTheirOddForms) {
    // The spellings are compared exactly. The blank after Nigeria counts as well, and it turns up
    // again in that country's bank name.
    const std::pair<int, const char*> names[] = {
        {21, "Ukraina"},     {27, "Chech Rep"},  {29, "United States"}, {48, "New Zealend"},
        {71, "Azerbejdzan"}, {82, "Philipines"}, {106, "Nigeria "},     {107, "Cameron"},
    };
    for (const auto& [k, name] : names) EXPECT_EQ(Countries[k].Name, name) << k;
}

TEST_F(CountriesTest, GeographyHoldsWhatTheRulesRelyOn) {
    // Index r - 1 holds the first country of region r and index r the first one past it, so region
    // 2 covers 29 to 43. The closing 118 gives region 6 its upper limit.
    const int firstOfRegion[] = {1, 29, 44, 57, 75, 92, 118};
    int oneWay = 0;
    std::set<int> flags;
    for (int k = 1; k <= 117; ++k) {
        const CountryRecord& c = Countries[k];
        EXPECT_GE(c.Region, 1);
        EXPECT_LE(c.Region, 6);
        EXPECT_GE(k, firstOfRegion[c.Region - 1]) << k;
        EXPECT_LT(k, firstOfRegion[c.Region]) << k;
        EXPECT_EQ(c.Active, 1);
        const std::vector<u8> list = NeighboursOf(k);
        // A code that names a country makes PickRandomCountry draw from its neighbours, so an
        // empty list would leave nothing to draw.
        ASSERT_GE(list.size(), 1u) << k;
        std::set<u8> unique(list.begin(), list.end());
        EXPECT_EQ(unique.size(), list.size()) << k;
        for (u8 n : list) {
            EXPECT_NE(n, k);
            EXPECT_EQ(Countries[n].Region, c.Region) << k << " -> " << int(n);
            const std::vector<u8> back = NeighboursOf(n);
            // Counts links that the other country does not return. They are allowed, but their
            // total is pinned below, so editing one side of a border can change it.
            if (std::find(back.begin(), back.end(), k) == back.end()) ++oneWay;
        }
        EXPECT_TRUE(c.BlocLeader == 5 || c.BlocLeader == 9 || c.BlocLeader == 26 || c.BlocLeader == 29);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_GE(c.Ratings[r], 1);
            EXPECT_LE(c.Ratings[r], 5);
        }
        EXPECT_GE(c.Level, 1);
        EXPECT_LE(c.Level, 5);
        flags.insert(c.FlagNumber);
    }
    EXPECT_EQ(oneWay, 54);
    // One cell of the flag strip each: 1..118 without 37.
    std::set<int> wanted = Range(1, 118);
    wanted.erase(37);
    // The loop inserts 117 flag numbers and 117 different ones are wanted, so equality also proves
    // that no two countries share a flag.
    EXPECT_EQ(flags, wanted);
    EXPECT_EQ(Countries[1].FlagNumber, 16);
    EXPECT_EQ(Countries[67].FlagNumber, 1);
    EXPECT_EQ(Countries[117].FlagNumber, 118);
    // Rows 0 and 118 can be read but lie outside the numbered countries, and their names must stay
    // empty.
    EXPECT_TRUE(Countries[0].Name.Empty());
    EXPECT_TRUE(Countries[118].Name.Empty());
}

TEST_F(CountriesTest, ThirteenGroups) {
    // Slot 1 carries code 151 and slot 13 code 163; slots 14 to 20 must keep code 0.
    for (int slot = 1; slot <= 20; ++slot)
        EXPECT_EQ(CountryGroups[slot].GroupCode, slot <= 13 ? 150 + slot : 0) << slot;
    std::set<int> members151;
    for (int k = 0; k < 256; ++k)
        if (CountryGroups[1].MemberSet.test(k)) members151.insert(k);
    EXPECT_EQ(members151, (std::set<int>{16, 17, 21, 22, 23, 24, 25, 27, 28}));
    EXPECT_EQ(CountryGroups[5].MemberSet.count(), 13u);
    EXPECT_TRUE(CountryGroups[13].MemberSet.test(95));
    EXPECT_EQ(CountryGroups[14].MemberSet.count(), 0u);
}

TEST_F(CountriesTest, CentralBankNames) {
    // Some countries have a bank name of their own; the others get the prefix plus the table name.
    // Numbers 0 and 200 name no country, so only the prefix with its trailing blank remains.
    const std::pair<int, const char*> banks[] = {
        {1, "Norges Bank"},
        {3, "Central Bank of Finland"},
        {10, "Central Bank of Ireland"},
        {13, "Banca d Italia"},
        {20, "Schweizerische Nationalbank"},
        {29, "Central Bank of United States"},
        {106, "Central Bank of Nigeria "},
        {0, "Central Bank of "},
        {200, "Central Bank of "},
    };
    for (const auto& [k, bank] : banks) EXPECT_EQ(GetCentralBankName(static_cast<u8>(k)), bank) << k;
}

TEST_F(CountriesTest, ResetClearsPerGameFieldsButNotAttitudes) {
    for (int k = 1; k <= 117; ++k) {
        Countries[k].Status = 5;
        Countries[k].StatusDay = 9;
        Countries[k].StatusPartner = 3;
        Countries[k].AgencyStationSlot = 2;
        Countries[k].AgencyStationType = 4;
        Countries[k].PriceModifier = -2;
        Countries[k].Attitude = 42;
    }
    // Zeroed first so that the 117 expected below can only come from ResetCountryState counting
    // again.
    GameState.CountryCount = 0;
    ResetCountryState();
    EXPECT_EQ(GameState.CountryCount, 117);
    for (int k = 1; k <= 117; ++k) {
        const CountryRecord& c = Countries[k];
        EXPECT_EQ(c.Status + c.StatusDay + c.StatusPartner + c.AgencyStationSlot + c.AgencyStationType, 0);
        EXPECT_EQ(c.PriceModifier, 0);
        EXPECT_EQ(c.Attitude, 42);
    }
}

TEST_F(CountriesTest, PickRandomCountryPerCode) {
    // A country's code yields its neighbours and not the country itself: 26 is missing from its
    // own set.
    EXPECT_EQ(PickSet(26), (std::set<int>{3, 24, 21, 22, 23}));
    EXPECT_EQ(PickSet(48), (std::set<int>{54, 49, 50}));
    EXPECT_EQ(PickSet(48, 700), (std::set<int>{54, 49, 50}));
    EXPECT_EQ(PickSet(201), Range(1, 28));
    EXPECT_EQ(PickSet(206), Range(92, 117));
    EXPECT_EQ(PickSet(163), (std::set<int>{38, 57, 58, 61, 66, 83, 87, 95}));
    // Codes 0 and 250 both draw from the whole world.
    EXPECT_EQ(PickSet(0), Range(1, 117));
    EXPECT_EQ(PickSet(250, 12), Range(1, 117));
    // These codes lie outside the country, group and region ranges, several right at an edge such
    // as 118, 150, 164, 200 and 207, and must give 0.
    for (int code : {118, 120, 150, 164, 170, 180, 200, 207, 210, 249, 251, 255})
        EXPECT_EQ(PickSet(static_cast<u8>(code)), (std::set<int>{0})) << code;
}

TEST_F(CountriesTest, PickRandomCountryGoesOnDrawingOnTheSameClock) {
    fake.ticks = 123456;
    fake.timeOfDay = 0;
    ForgetClockReadings();
    const u8 first = PickRandomCountry(250, 0);
    std::set<int> seen;
    // The clock stands still here, so reaching all 28 countries shows that repeated draws move on
    // without a new reading.
    for (int i = 0; i < 400; ++i) seen.insert(PickRandomCountry(201, 0));
    EXPECT_EQ(seen.size(), 28u) << "every country of Europe";
    // The same moment, started afresh, gives the same first pick.
    ForgetClockReadings();
    EXPECT_EQ(PickRandomCountry(250, 0), first);
}

// The lowest and highest attitude one country gets over many clock readings.
std::pair<int, int> AttitudeSpan(FakeClock& fake, int country, auto draw) {
    // Both start outside the attitude range, so the first draw replaces them.
    int lo = 1000, hi = -1000;
    for (u32 t = 0; t < 2000; ++t) {
        fake.ticks = 100 + 13 * t;
        draw();
        lo = std::min<int>(lo, Countries[country].Attitude);
        hi = std::max<int>(hi, Countries[country].Attitude);
    }
    return {lo, hi};
}

TEST_F(CountriesTest, SetAttitudeByCodeRanges) {
    // A draw lands from 45 below to 44 above the value, kept within -100 to 99. So 0 gives -45 to
    // 44, and 100 gives 55 to 99 instead of 55 to 144.
    EXPECT_EQ(AttitudeSpan(fake, 59, [] { SetAttitudeByCode(59, 100); }), std::make_pair(55, 99));
    EXPECT_EQ(AttitudeSpan(fake, 60, [] { SetAttitudeByCode(204, -100); }), std::make_pair(-100, -56));
    EXPECT_EQ(AttitudeSpan(fake, 3, [] { SetAttitudeByCode(3, 0); }), std::make_pair(-45, 44));
}

TEST_F(CountriesTest, SetAttitudeByCodeTouchesOnlyThePlaceNamed) {
    auto changed = [&](u8 code, i8 value) {
        // 120 lies above anything the setter produces, so a country that was set cannot be
        // mistaken for an untouched one.
        for (int k = 1; k <= 117; ++k) Countries[k].Attitude = 120;
        SetAttitudeByCode(code, value);
        std::set<int> touched;
        for (int k = 1; k <= 117; ++k)
            if (Countries[k].Attitude != 120) touched.insert(k);
        return touched;
    };
    EXPECT_EQ(changed(151, -50), (std::set<int>{16, 17, 21, 22, 23, 24, 25, 27, 28}));
    EXPECT_EQ(changed(204, -100), Range(57, 74));
    EXPECT_EQ(changed(59, 100), (std::set<int>{59}));
    // Codes 0 and 250 change no country here, although PickRandomCountry takes them for the whole
    // world.
    for (int code : {0, 118, 150, 164, 171, 200, 207, 211, 250, 255})
        EXPECT_TRUE(changed(static_cast<u8>(code), 0).empty()) << code;
}

TEST_F(CountriesTest, RandomizeCountryAttitudesAroundTheBias) {
    const std::pair<int, std::pair<int, int>> cases[] = {
        {0, {-100, 99}},
        {40, {-60, 100}},
        {-70, {-100, 29}},
    };
    for (const auto& [bias, span] : cases) {
        // The bias shifts a draw of -100 to 99, and the sum is held within -100 to 100. So 40
        // gives -60 to 139, cut to 100, and -70 gives -170 to 29, cut to -100.
        GameState.WorldAttitudeBias = static_cast<i8>(bias);
        EXPECT_EQ(AttitudeSpan(fake, 7, [] { RandomizeCountryAttitudes(); }), span) << bias;
    }
    GameState.WorldAttitudeBias = 0;
}

TEST_F(CountriesTest, PriceModifiersFromMinusThreeToThree) {
    std::set<int> seen;
    for (u32 t = 0; t < 20; ++t) {
        fake.ticks = 77 + t;
        GameState.Minute = static_cast<u8>(t);
        RandomizeCountryModifiers();
        for (int k = 1; k <= 117; ++k) seen.insert(Countries[k].PriceModifier);
    }
    EXPECT_EQ(seen, Range(-3, 3));
    // GameState is global and outlives the fixture, so the minute is put back for later tests.
    GameState.Minute = 0;
}

TEST_F(CountriesTest, StartUpBuildsTheWorldAndANewGameKeepsIt) {
    // Damaging a name and a group first proves that InitGameData builds them again and does not
    // merely find the fixture's work.
    Countries[1].Name = "";
    CountryGroups[1] = CountryGroup{};
    InitGameData();
    EXPECT_EQ(GameState.CountryCount, 117);
    EXPECT_EQ(Countries[1].Name, "Norway");
    EXPECT_EQ(CountryGroups[1].GroupCode, 151);
    // ResetGameData must clear these per-game fields yet leave the names and groups standing.
    Countries[30].Status = 5;
    Countries[30].AgencyStationSlot = 4;
    ResetGameData();
    EXPECT_EQ(GameState.CountryCount, 117);
    EXPECT_EQ(Countries[30].Status, 0);
    EXPECT_EQ(Countries[30].AgencyStationSlot, 0);
    EXPECT_EQ(Countries[30].Name, "Mexico");
    EXPECT_EQ(CountryGroups[13].GroupCode, 163);
}

} // namespace
