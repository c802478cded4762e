/*
 * Checks how a new game scatters unique units over the countries and draws the producers of the
 * tradeable types. AssignUnitOrigins works on the global catalogue and overwrites an origin code
 * with the country drawn, so the fixture keeps a copy from before. The tests compare both states,
 * or two games at different moments, and work out the permitted results from the country tables
 * instead of expecting fixed draws.
 */
#include "catalogue_world.h"
#include "core/game_setup.h"
#include "core/tier_rules.h"
#include "core/unit_origins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

class UnitOriginsTest : public CatalogueWorld {
  protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        authored = UnitCatalogue;
    }
    // The catalogue before any assignment; once the units are placed, their origin codes can be
    // read only here.
    BoundedArray<UnitType, 0, 1000> authored;
};

} // namespace

TEST_F(UnitOriginsTest, FreeUniqueUnitsArePlacedWithinTheirOriginCode) {
    AssignUnitOrigins();
    int placed = 0;
    for (int k = 1; k <= HighestUnitNumber; ++k) {
        const UnitType& before = authored[k];
        const UnitType& after = UnitCatalogue[k];
        if (before.Number == 0) continue;
        // Free means unique, not a document and with no role yet. Every other type must keep its
        // origin unchanged.
        const bool free = before.Unique == 1 && before.Category != 7 && before.Role == RoleOrdinary;
        if (!free) {
            EXPECT_EQ(after.Origin, before.Origin) << after.Name.Str();
            continue;
        }
        ++placed;
        // The same field has two meanings: before the call a code for a country, group or region,
        // afterwards always a country for these units.
        const u8 code = before.Origin, country = after.Origin;
        ASSERT_GE(country, 1) << after.Name.Str();
        ASSERT_LE(country, MaxCountries) << after.Name.Str();
        if (code >= 1 && code <= MaxCountries) {
            // Beside its home country, never in it.
            const auto& n = Countries[code].Neighbours;
            EXPECT_NE(country, code) << after.Name.Str();
            EXPECT_NE(std::find(n.begin(), n.end(), country), n.end()) << after.Name.Str();
        } else if (code != 0) {
            EXPECT_TRUE(GroupOrRegionHolds(code, country)) << after.Name.Str();
        }
    }
    // The free units are 359 to 434, 443 to 499 and 506 to 539, which makes 76 + 57 + 34 = 167.
    EXPECT_EQ(placed, 167);
}

TEST_F(UnitOriginsTest, ProducersByTierFromTheOriginsBloc) {
    AssignUnitOrigins();
    int withFour = 0;
    for (int k = 1; k <= HighestUnitNumber; ++k) {
        const UnitType& type = UnitCatalogue[k];
        if (type.Number == 0) continue;
        const std::vector<u8> producers = ProducersOf(type);
        const bool tradeable =
            type.Unique == 0 && type.Category != 4 && type.Category != 5 && type.Category != 7;
        // Codes above 200 are regions and give no producers, nor do tier 3 or a missing origin.
        if (!tradeable || type.Tier == 3 || type.Origin == 0 || type.Origin > 200) {
            EXPECT_TRUE(producers.empty()) << type.Name.Str();
            continue;
        }
        // A set drops duplicates, so equal sizes mean that no country was drawn twice.
        EXPECT_EQ(std::set<u8>(producers.begin(), producers.end()).size(), producers.size())
            << type.Name.Str();
        if (type.Origin > 150) {
            // The group's first members, at most five.
            EXPECT_EQ(producers, FirstGroupMembers(type.Origin)) << type.Name.Str();
            continue;
        }
        // A single country has producers only if it leads a bloc, since they are taken from its
        // members.
        if (!IsBlocLeader(type.Origin)) {
            EXPECT_TRUE(producers.empty()) << type.Name.Str();
            continue;
        }
        // Upper limits for tiers 0, 1 and 2. Tier 3 has already been skipped, so the index stays
        // within the array.
        const size_t most[3] = {4, 2, 1};
        int candidates = 0;
        for (int c = 1; c <= MaxCountries; ++c)
            if (c != type.Origin && Countries[c].BlocLeader == type.Origin &&
                IsTierAllowedInCountry(type.Number, c))
                ++candidates;
        // A bloc with fewer suitable members than the limit supplies all of them: a tier 0 type
        // with three candidates gets three producers, not four.
        EXPECT_EQ(producers.size(), std::min<size_t>(most[type.Tier], candidates)) << type.Name.Str();
        for (u8 p : producers) {
            EXPECT_NE(p, type.Origin) << type.Name.Str();
            EXPECT_EQ(Countries[p].BlocLeader, type.Origin) << type.Name.Str();
            EXPECT_TRUE(IsTierAllowedInCountry(type.Number, p)) << type.Name.Str();
        }
        if (producers.size() == 4) ++withFour;
    }
    // Makes sure the full number was reached somewhere, as the checks above would also pass if
    // every bloc were small.
    EXPECT_GT(withFour, 0);
    EXPECT_EQ(ProducersOf(UnitCatalogue[83]).size(), 4u); // F-86 SABRE, tier 0, United States
}

TEST_F(UnitOriginsTest, FewCandidatesAllProduceAndLaterEntriesStay) {
    // Only two low-level members are left in the British bloc.
    for (u8 c : {40, 97, 108, 114}) Countries[c].BlocLeader = BlocUnitedStates;
    UnitType& type = UnitCatalogue[83];
    type.Origin = BlocBritain;
    type.Tier = 0;
    // Tier 0 fills at most four entries, so this fifth one must survive the assignment.
    type.Producers[5] = 77;
    AssignProducerCountries(83);
    // The count stays at 4 although just two countries, 41 and 42, could be found.
    EXPECT_EQ(ProducerCount, 4);
    EXPECT_EQ(ProducersOf(type), (std::vector<u8>{41, 42, 77}));
    // A region gives no producers.
    UnitCatalogue[84].Origin = 203;
    AssignProducerCountries(84);
    EXPECT_TRUE(ProducersOf(UnitCatalogue[84]).empty());
}

TEST_F(UnitOriginsTest, TwoNewGamesDrawDifferentPlacesAndKeepEverythingElse) {
    AssignUnitOrigins();
    const auto first = UnitCatalogue;
    // The draws are seeded from the clock, so it has to move before the second game.
    clock.Advance(4711);
    // The first assignment replaced the origin codes by countries; the second needs the codes
    // again.
    NewCatalogue();
    AssignUnitOrigins();
    int movedUnits = 0, otherProducers = 0;
    for (int k = 1; k <= HighestUnitNumber; ++k) {
        const UnitType& a = first[k];
        const UnitType& b = UnitCatalogue[k];
        EXPECT_EQ(a.Number, b.Number);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Strength, b.Strength);
        EXPECT_EQ(a.Price, b.Price);
        EXPECT_EQ(a.Role, b.Role);
        if (a.Origin != b.Origin) ++movedUnits;
        if (a.Producers != b.Producers) ++otherProducers;
    }
    // Two draws may hit the same country by chance, so the limit lies well below the 167 units
    // placed.
    EXPECT_GT(movedUnits, 50);
    EXPECT_GT(otherProducers, 20);
}

TEST_F(UnitOriginsTest, ANewGameForgetsOwnershipAndPlacesEveryoneAgain) {
    InitGameData();
    // These three changes are traces of a game that has been played, which the reset must remove.
    UnitCatalogue[359].Role = RoleOwned; // Gomes, hired in the last game
    UnitCatalogue[435].Role = RoleReservedNowOwned;
    UnitCatalogue[93].Producers.Fill(0);
    clock.Advance(999);
    ResetGameData();
    EXPECT_EQ(UnitCatalogue[359].Role, RoleOrdinary);
    EXPECT_GE(UnitCatalogue[359].Origin, 1);
    // A reserved unit that was taken over goes back to reserved, not to ordinary.
    EXPECT_EQ(UnitCatalogue[435].Role, RoleReserved);
    // The emptied producers are drawn again, and tier 1 allows two.
    EXPECT_EQ(ProducersOf(UnitCatalogue[93]).size(), 2u); // F-16A Falcon, tier 1
    EXPECT_EQ(UnitCatalogue[0].Number, HighestUnitNumber);
}
