/*
 * Checks the rules of the world and region maps: which country or arrow lies under the mouse, how
 * countries are coloured and labelled, and what the status line, flag and station mark show. The
 * fixture builds the real country table for each test; the picking tests then clear the map and
 * place just the countries they need, so that no neighbour can win. A view is either WorldView,
 * which uses the world coordinates, or a region number, which uses the region coordinates and that
 * region's countries.
 */
#include "campaign/hub_map_rules.h"
#include "core/countries.h"
#include "core/game_reset.h"
#include "core/system_clock.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The built world, with the countries a test places alone on the map and
// every other one moved out of reach.
class HubMapRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetClock(&clock);
        InitStatusColours();
        BuildCountryTable();
        ResetCountryState();
        GameState.CountryCount = MaxCountries;
        InitRegionArrows();
    }
    // The clock is a member of the fixture, so the global pointer to it must be dropped before the
    // fixture is destroyed.
    void TearDown() override { SetClock(nullptr); }

    static void ClearMap() {
        for (int k = 1; k <= MaxCountries; ++k) {
            CountryRecord& c = Countries[k];
            c.Region = 0;
            // Region 0 keeps a country out of the region views tested here, and -5000 is far
            // beyond any picking distance. The second point is set to 0 instead, which means there
            // is none.
            c.WorldX = c.WorldY = c.RegionX = c.RegionY = -5000;
            c.RegionX2 = c.RegionY2 = 0;
        }
    }
    static void PlaceInWorld(u8 country, int x, int y) {
        Countries[country].WorldX = x;
        Countries[country].WorldY = y;
    }
    static void PlaceInRegion(u8 country, u8 region, int x, int y) {
        Countries[country].Region = region;
        Countries[country].RegionX = x;
        Countries[country].RegionY = y;
    }

    FakeClock clock;
};

TEST_F(HubMapRulesTest, PickingTakesTheBoundTheHoverLeavesItOut) {
    ClearMap();
    const u8 russia = 26, france = 5;
    PlaceInWorld(russia, 100, 100);
    PlaceInWorld(france, 300, 300);
    // Picking accepts 20 pixels on each axis, so 120 hits and 121 misses. The hover needs less
    // than that: 19 pixels pass and 20 do not.
    EXPECT_EQ(PickCountryAt(WorldView, 120, 120), russia);
    EXPECT_EQ(PickCountryAt(WorldView, 121, 120), 0);
    EXPECT_FALSE(HoverOverCountry(WorldView, 120, 120));
    EXPECT_TRUE(HoverOverCountry(WorldView, 119, 81));
    // A small country picks within 20 pixels but shows the cross-hair only within 5.
    EXPECT_EQ(PickCountryAt(WorldView, 318, 285), france);
    EXPECT_FALSE(HoverOverCountry(WorldView, 318, 300));
    EXPECT_FALSE(HoverOverCountry(WorldView, 305, 300));
    EXPECT_TRUE(HoverOverCountry(WorldView, 304, 296));
}

TEST_F(HubMapRulesTest, TheNearestCountryWinsAndOnEqualDistanceTheHigherNumber) {
    ClearMap();
    PlaceInWorld(10, 100, 100);
    PlaceInWorld(12, 120, 100);
    // Both countries are 10 pixels away, so the higher number wins. Country 3, placed 3 pixels
    // away, then beats both despite its lower number.
    EXPECT_EQ(PickCountryAt(WorldView, 110, 100), 12);
    PlaceInWorld(3, 113, 100);
    EXPECT_EQ(PickCountryAt(WorldView, 110, 100), 3);
}

TEST_F(HubMapRulesTest, ARegionViewPicksOnlyItsCountriesAlsoByTheirSecondPoint) {
    ClearMap();
    const u8 canada = 30, mexico = 31;
    PlaceInRegion(canada, 2, 200, 150);
    Countries[canada].RegionX2 = 100;
    Countries[canada].RegionY2 = 100;
    PlaceInRegion(mexico, 3, 300, 300); // another region
    PlaceInWorld(mexico, 300, 300);
    // The click is on the second point, while the first is 100 and 50 pixels off, a squared
    // distance of 12500 that is still near enough.
    EXPECT_EQ(PickCountryAt(2, 100, 100), canada);
    EXPECT_TRUE(HoverOverCountry(2, 110, 110));
    EXPECT_EQ(PickCountryAt(2, 300, 300), 0);
    EXPECT_FALSE(HoverOverCountry(2, 300, 300));
    EXPECT_EQ(PickCountryAt(WorldView, 300, 300), mexico);

    // Matched by its second point only: the distance to the first point still decides.
    Countries[canada].RegionX = 400;
    Countries[canada].RegionY = 400;
    EXPECT_EQ(PickCountryAt(2, 100, 100), 0);
    Countries[canada].RegionX = 100 + 200;
    Countries[canada].RegionY = 100 + 142; // 60164
    // The limit applies to the squared distance and lies between the two sums: 200² + 142² = 60164
    // is refused, 200² + 141² = 59881 is accepted.
    EXPECT_EQ(PickCountryAt(2, 100, 100), 0);
    Countries[canada].RegionY = 100 + 141; // 59881
    EXPECT_EQ(PickCountryAt(2, 100, 100), canada);
}

TEST_F(HubMapRulesTest, RegionArrowsAreHitWithinFifteenPixelsInSlotOrder) {
    EXPECT_EQ(RegionArrows[1][2], (RegionArrow{586, 419, 3, 4}));
    EXPECT_EQ(RegionArrows[6][5], (RegionArrow{586, 515, 3, 5}));
    EXPECT_EQ(RegionArrows[4][4].X, 0);
    // 601 - 586 and 434 - 419 are both exactly 15, which still hits; in the next check 435 is 16
    // away and misses.
    EXPECT_EQ(HitTestRegionArrow(1, 601, 434), 2);
    EXPECT_EQ(HitTestRegionArrow(1, 586, 435), 0);
    EXPECT_EQ(HitTestRegionArrow(1, 214, 512), 3);
    // A click on (0, 0) matches the coordinates of an empty slot exactly, so empty slots have to
    // be skipped by the hit test.
    EXPECT_EQ(HitTestRegionArrow(4, 0, 0), 0); // the empty slots lie at (0, 0)
    EXPECT_EQ(HitTestRegionArrow(WorldView, 586, 419), 0);
}

TEST_F(HubMapRulesTest, MyStatusSwitchesTheColouringOnceAndKeepsTheSubMode) {
    // The standings colouring is the sub-mode plus 100. It is added once: 101 stays 101, and the
    // sub-mode can be read back from either form.
    EXPECT_EQ(ModeAfterMyStatus(StandardMode), 101);
    EXPECT_EQ(ModeAfterMyStatus(101), 101);
    EXPECT_EQ(ModeAfterMyStatus(DetailMode), 102);
    struct Case {
        u8 mode, kind, subMode;
    };
    for (const Case& c : {Case{1, PoliticalColouring, 1}, Case{2, PoliticalColouring, 2},
                          Case{101, StandingColouring, 1}, Case{102, StandingColouring, 2}}) {
        EXPECT_EQ(MapColouringKind(c.mode), c.kind) << int(c.mode);
        EXPECT_EQ(MapSubMode(c.mode), c.subMode) << int(c.mode);
    }
}

TEST_F(HubMapRulesTest, CountriesAreFilledByStatusOrByTheirStandingsBand) {
    Countries[7].Status = 5;
    EXPECT_EQ(CountryFillColour(7, PoliticalColouring), Settings.StatusBackColour[5]);
    struct Case {
        i8 attitude;
        u8 cls;
    };
    // The cases sit on the edges of the bands: up to -34 is class 1, -33 to 33 is class 3, and 34
    // upwards is class 5.
    for (const Case& c :
         {Case{-100, 1}, Case{-34, 1}, Case{-33, 3}, Case{33, 3}, Case{34, 5}, Case{100, 5}}) {
        Countries[7].Attitude = c.attitude;
        EXPECT_EQ(CountryFillColour(7, StandingColouring), Settings.AttitudeBackColour[c.cls])
            << int(c.attitude);
    }
    // If these two colours were equal, the checks above could not tell the lowest band from the
    // highest.
    EXPECT_NE(Settings.AttitudeBackColour[1], Settings.AttitudeBackColour[5]);
}

TEST_F(HubMapRulesTest, CountriesInSeveralPiecesAreFloodedFromEachPiece) {
    EXPECT_EQ(CountrySeeds(89, WorldView).size(), 2u);
    EXPECT_EQ(CountrySeeds(89, WorldView)[1], (MapPoint{548, 337}));
    // The number of seeds depends on the view: country 13 needs three in its own region but one on
    // the world map.
    EXPECT_EQ(CountrySeeds(13, Countries[13].Region).size(), 3u);
    EXPECT_EQ(CountrySeeds(13, WorldView).size(), 1u);
    EXPECT_EQ(CountrySeeds(1, WorldView),
              (std::vector<MapPoint>{{Countries[1].WorldX, Countries[1].WorldY}}));
    EXPECT_TRUE(CountryInView(1, WorldView));
    EXPECT_TRUE(CountryInView(1, Countries[1].Region));
    // The expression gives another region from 1 to 6: 2 becomes 3, and 6 wraps round to 1.
    EXPECT_FALSE(CountryInView(1, Countries[1].Region % 6 + 1));
}

TEST_F(HubMapRulesTest, MarksGoToTheSecondPointWhenThereIsOne) {
    Countries[4].RegionX = 50, Countries[4].RegionY = 60;
    Countries[4].RegionX2 = 0;
    EXPECT_EQ(RegionLabelPoint(4), (MapPoint{50, 60}));
    Countries[4].RegionX2 = 70, Countries[4].RegionY2 = 80;
    EXPECT_EQ(RegionLabelPoint(4), (MapPoint{70, 80}));
    EXPECT_EQ(LegendCorner(1), (MapPoint{10, 20}));
    EXPECT_EQ(LegendCorner(5), (MapPoint{20, 455}));
    EXPECT_EQ(LegendCorner(3), (MapPoint{480, 455}));
    EXPECT_EQ(LegendCorner(4), (MapPoint{450, 450}));
    EXPECT_EQ(LegendCorner(WorldView), (MapPoint{510, 450}));
}

TEST_F(HubMapRulesTest, TheStatusLineNamesThePartnerOfAWar) {
    // The partner is set for every status, so the lines without a name show that statuses 3 and 5
    // alone make use of it.
    Countries[8].StatusPartner = 5;
    const std::string partner = Countries[5].Name.Str();
    const std::pair<u8, std::string> cases[] = {{0, ""},          {1, "Disorder"},
                                                {2, "Sanctions"}, {3, "Cold War vs " + partner},
                                                {4, "Civil War"}, {5, "War vs " + partner}};
    for (const auto& [status, line] : cases) {
        Countries[8].Status = status;
        EXPECT_EQ(CountryStatusLine(8), line);
    }
}

TEST_F(HubMapRulesTest, ACountryWithoutAFlagGetsOneAtRandomAndKeepsIt) {
    std::set<u8> drawn;
    for (int i = 1; i <= 200; ++i) {
        // The fake clock stands still by itself. Moving it varies the draw, and moving it again
        // before the second call gives a flag that was wrongly redrawn a chance to differ.
        clock.timeOfDay += 7919u;
        Countries[8].FlagNumber = 0;
        const u8 flag = EnsureFlagNumber(8);
        ASSERT_GE(flag, 1);
        ASSERT_LE(flag, 50);
        EXPECT_EQ(Countries[8].FlagNumber, flag);
        clock.timeOfDay += 13u;
        EXPECT_EQ(EnsureFlagNumber(8), flag);
        drawn.insert(flag);
    }
    EXPECT_GT(drawn.size(), 10u);
    // 77 is outside the drawn range of 1 to 50, yet it is kept: only 0 asks for a draw.
    Countries[8].FlagNumber = 77;
    EXPECT_EQ(EnsureFlagNumber(8), 77);
}

} // namespace

namespace {

TEST_F(HubMapRulesTest, TheStationMarkFollowsTheCountrysSlotAndTheMapStopsAtTheTable) {
    Stations.Fill(StationRecord{});
    EXPECT_EQ(StationTypeIn(5), 0);
    Stations[3].Country = 5;
    Stations[3].Type = 4;
    // The type is found through the country's own slot number, not by searching the stations for
    // the country.
    Countries[5].AgencyStationSlot = 3;
    EXPECT_EQ(StationTypeIn(5), 4);
    Countries[5].AgencyStationSlot = 200; // a slot no table has
    EXPECT_EQ(StationTypeIn(5), 0);
    // The country count may exceed the table; the last map country is then held at MaxCountries,
    // so loops over it stay inside.
    GameState.CountryCount = 150;
    EXPECT_EQ(LastMapCountry(), MaxCountries);
    GameState.CountryCount = 40;
    EXPECT_EQ(LastMapCountry(), 40);
}

} // namespace
