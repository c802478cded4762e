#include "campaign/enemy_movements.h"
#include "campaign_world_fixture.h"
#include "core/countries.h"
#include "core/random_numbers.h"

#include <algorithm>
#include <vector>

namespace {

constexpr u8 Norway = 1, Sweden = 2, Denmark = 4, GreatBritain = 9;

class EnemyMovementsTest : public CampaignWorldTest {
  protected:
    EnemyGroup& Group(u8 g, u8 location, u8 homeCode) {
        EnemyGroup& group = EnemyGroups[g];
        group.Boss = 21;
        group.Location = location;
        group.HomeCode = homeCode;
        return group;
    }

    std::set<u8> Destinations(u8 g, u8 avoid) {
        return Outcomes<u8>([=] { return PickGroupDestination(g, avoid); });
    }

    static std::vector<u8> RegionOf(u8 region) {
        std::vector<u8> countries;
        for (int k = 1; k <= MaxCountries; ++k)
            if (Countries[k].Region == region) countries.push_back(static_cast<u8>(k));
        return countries;
    }

    static bool NeighbourOrSameRegion(u8 from, u8 to) {
        const auto& n = Countries[from].Neighbours;
        return Countries[to].Region == Countries[from].Region || std::find(n.begin(), n.end(), to) != n.end();
    }
};

} // namespace

TEST_F(EnemyMovementsTest, StationsAndWhatTheySee) {
    EXPECT_FALSE(HasStationInCountry(Norway));
    PutStation(Norway, 1);
    EXPECT_TRUE(HasStationInCountry(Norway));
    Stations[1].Type = 0;
    EXPECT_FALSE(HasStationInCountry(Norway));
    Stations[1].Type = 1;

    // Norway has a Cell; Denmark's neighbour Germany a Base; Sweden's neighbours only a Building.
    PutStation(6, 5);
    PutStation(3, 3);
    struct Case {
        u8 from, to;
        StationCover expected;
    };
    const Case cases[] = {
        {Norway, 11, {1, Norway}},      // seen leaving
        {11, Norway, {2, Norway}},      // seen arriving
        {Denmark, Norway, {3, Norway}}, // both; the arrival's country counts
        {Norway, Denmark, {3, 6}},      // Denmark is watched from Germany
        {Sweden, 12, {0, 0}},           // Finland's Building sees nothing next door
        {3, 12, {1, 3}},                // but sees its own country
        {0, 200, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindStationCover(21, c.from, c.to), c.expected) << int(c.from) << " -> " << int(c.to);
}

TEST_F(EnemyMovementsTest, AGroupWithAHomeKeepsToNeighboursAndRegion) {
    Group(1, Norway, 201);
    const std::set<u8> seen = Destinations(1, 0);
    EXPECT_FALSE(seen.count(Norway));
    for (u8 c : seen) EXPECT_TRUE(NeighbourOrSameRegion(Norway, c)) << int(c);
    EXPECT_GT(seen.size(), 5u);
    // Without a home, or with one that names no country, it also goes far.
    for (u8 home : {0, 250, 140}) {
        Group(1, Norway, home);
        const std::set<u8> far = Destinations(1, 0);
        EXPECT_FALSE(far.count(Norway));
        EXPECT_TRUE(std::any_of(far.begin(), far.end(), [](u8 c) {
            return !NeighbourOrSameRegion(Norway, c);
        })) << int(home);
    }
}

TEST_F(EnemyMovementsTest, StationsAreAvoidedWhileThereIsSomewhereElse) {
    // Every country of Norway's reach holds a station but Great Britain.
    for (u8 c : RegionOf(Countries[Norway].Region))
        if (c != Norway && c != GreatBritain) PutStation(c, 1);
    Group(1, Norway, 201);
    EXPECT_EQ(Destinations(1, 1), std::set<u8>{GreatBritain});
    // With Great Britain taken too, the group goes where it may anyway.
    PutStation(GreatBritain, 1);
    const std::set<u8> anyway = Destinations(1, 1);
    EXPECT_GT(anyway.size(), 1u);
    for (u8 c : anyway) EXPECT_TRUE(c != Norway && NeighbourOrSameRegion(Norway, c));
    // Without the flag stations do not matter.
    EXPECT_GT(Destinations(1, 0).size(), 1u);
    // A group on no country with a home has nowhere to go.
    Group(2, 0, 201);
    EXPECT_EQ(Destinations(2, 1), std::set<u8>{0});
}

TEST_F(EnemyMovementsTest, MissionStartPlacesGroupsStandingOnCodes) {
    const std::vector<u8> region3 = RegionOf(3);
    for (std::size_t i = 1; i < region3.size(); ++i) PutStation(region3[i], 2);
    for (int moment = 1; moment <= 50; ++moment) {
        NextMoment(static_cast<u32>(moment));
        EnemyGroups.Fill(EnemyGroup{});
        Group(2, 250, 0);
        Group(5, 203, 203);
        Group(7, 164, 0);              // an empty group slot names no country
        EnemyGroups[9].Location = 203; // inactive
        MoveEnemyGroups(1);

        EXPECT_TRUE(EnemyGroups[2].Location >= 1 && EnemyGroups[2].Location <= MaxCountries);
        EXPECT_FALSE(HasStationInCountry(EnemyGroups[2].Location));
        EXPECT_EQ(EnemyGroups[9].Location, 203);
        // Group 2 was only placed; groups 5 and 7 were placed and moved.
        ASSERT_EQ(EnemyMovementLog[0].Group, 2);
        const EnemyMoveEntry& five = EnemyMovementLog[1];
        EXPECT_EQ(five.Group, 5);
        EXPECT_EQ(five.From, region3[0]); // the only country of the region without a station
        EXPECT_EQ(five.To, EnemyGroups[5].Location);
        EXPECT_TRUE(NeighbourOrSameRegion(five.From, five.To));
        const StationCover cover = FindStationCover(21, five.From, five.To);
        EXPECT_EQ(five.CoverKind, cover.Kind);
        EXPECT_EQ(five.CoverCountry, cover.Country);
        EXPECT_EQ(EnemyMovementLog[2].Group, 7);
        EXPECT_TRUE(EnemyMovementLog[2].From >= 1 && EnemyMovementLog[2].From <= MaxCountries);
    }
}

TEST_F(EnemyMovementsTest, PlacementFromACodeIsTheCountryPickOfThatCode) {
    // Without stations in the way, the group stands where a pick for its code lands.
    for (u8 code : {153, 161, 201, 206}) {
        std::set<u8> placed;
        for (int moment = 1; moment <= 20; ++moment) {
            NextMoment(static_cast<u32>(moment));
            const u8 expected = PickRandomCountry(code, 0);
            ForgetClockReadings(); // the move draws at the same moment, started afresh
            EnemyGroups.Fill(EnemyGroup{});
            Group(1, code, 0);
            MoveEnemyGroups(1);
            ASSERT_EQ(EnemyMovementLog[0].Group, 1);
            EXPECT_EQ(EnemyMovementLog[1].From, expected) << int(code) << " at " << moment;
            placed.insert(expected);
        }
        EXPECT_GT(placed.size(), 1u) << int(code);
    }
}

TEST_F(EnemyMovementsTest, PlacementEndsWhenEveryCountryOfTheCodeHasAStation) {
    for (u8 c : RegionOf(3)) PutStation(c, 1);
    Group(1, 203, 203);
    MoveEnemyGroups(1);
    ASSERT_EQ(EnemyMovementLog[0].Group, 1);
    EXPECT_EQ(Countries[EnemyMovementLog[1].From].Region, 3);
}

TEST_F(EnemyMovementsTest, EveryDayEveryActiveGroupMovesOnce) {
    Group(3, Norway, 0);
    Group(4, 40, 204);
    MoveEnemyGroups(0);
    ASSERT_EQ(EnemyMovementLog[0].Group, 2);
    EXPECT_EQ(EnemyMovementLog[1], (EnemyMoveEntry{3, Norway, EnemyGroups[3].Location, 0, 0}));
    EXPECT_EQ(EnemyMovementLog[2].From, 40);
    EXPECT_NE(EnemyGroups[4].Location, 40);
    // The log holds only the last call.
    EnemyGroups[4].Boss = 0;
    NextMoment(10);
    MoveEnemyGroups(0);
    EXPECT_EQ(EnemyMovementLog[0].Group, 1);
    EXPECT_EQ(EnemyMovementLog[2], EnemyMoveEntry{});
}
