// Checks of the authored catalogue against the rules that read it: every
// traded type can reach a market at a price, every country level has goods
// its members may produce, and the scenario picks and the computer's unit
// picks always find candidates.
#include "catalogue_world.h"
#include "core/tier_rules.h"
#include "core/unit_origins.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr u8 Leaders[4] = {BlocFrance, BlocBritain, BlocRussia, BlocUnitedStates};

// Number 0 marks an unused catalogue entry. Unique units and categories 4, 5 and 7 are left out,
// so the market rules below are not asked of them.
bool Traded(const UnitType& type) {
    return type.Number != 0 && type.Unique == 0 && type.Category != 4 && type.Category != 5 &&
           type.Category != 7;
}

class CatalogueDesignTest : public CatalogueWorld {
  protected:
    void SetUp() override {
        CatalogueWorld::SetUp();
        // Has to come after the base class has built countries, groups and catalogue. It settles
        // the origins that the tests read, and the fake clock makes them the same on each run.
        AssignUnitOrigins();
    }
    static int Count(const std::function<bool(const UnitType&)>& test) {
        int n = 0;
        // Counts from 41 up to and including the highest number, so types 1 to 40 never satisfy a
        // check made through here. Unused entries are skipped before the test is called.
        for (int k = 41; k <= HighestUnitNumber; ++k)
            if (UnitCatalogue[k].Number != 0 && test(UnitCatalogue[k])) ++n;
        return n;
    }
};

} // namespace

TEST_F(CatalogueDesignTest, EveryTradedTypeReachesAMarketAtAPrice) {
    for (int k = 41; k <= HighestUnitNumber; ++k) {
        const UnitType& type = UnitCatalogue[k];
        if (!Traded(type)) continue;
        const std::string name = type.Name.Str();
        // Origins 151 to 170 stand for a group of countries, so there is no single home to check.
        // Instead each of the group's first five members must allow the tier, and tier 3 is ruled
        // out outright.
        if (type.Origin >= 151 && type.Origin <= 170) {
            EXPECT_LT(type.Tier, 3) << name;
            for (u8 member : FirstGroupMembers(type.Origin))
                EXPECT_TRUE(IsTierAllowedInCountry(type.Number, member)) << name << " in " << int(member);
            continue;
        }
        // Stops the test at once, because the origin is used as a country number right after. A
        // type left without a country, with origin 0, fails here.
        ASSERT_GE(type.Origin, 1) << name;
        ASSERT_LE(type.Origin, MaxCountries) << name;
        // Tier 0 is allowed only at levels 1 and 2, so a well-developed bloc leader could fail the
        // home check for its own old types. For these it is enough that the origin is a leader.
        if (type.Tier == 0)
            EXPECT_TRUE(IsBlocLeader(type.Origin))
                << name << ": a tier-0 type is sold only by its bloc's members";
        else
            EXPECT_TRUE(IsTierAllowedInCountry(type.Number, type.Origin)) << name << " at home";
    }
}

TEST_F(CatalogueDesignTest, EveryLevelOfEveryBlocHasGoodsToProduce) {
    for (u8 leader : Leaders) {
        for (int c = 1; c <= MaxCountries; ++c) {
            // Leaders are skipped because the question is what the other members can make from
            // their leader's types; countries of other blocs get their turn under their own
            // leader.
            if (c == leader || Countries[c].BlocLeader != leader) continue;
            const int goods = Count([&](const UnitType& type) {
                return Traded(type) && type.Origin == leader && type.Tier < 3 &&
                       IsTierAllowedInCountry(type.Number, static_cast<u8>(c));
            });
            // At least five types must remain after the level's filter. A country of level 3, for
            // example, can draw only on its leader's tiers 1 and 2.
            EXPECT_GE(goods, 5) << "bloc " << int(leader) << ", country " << c << " of level "
                                << int(Countries[c].Level);
        }
    }
}

TEST_F(CatalogueDesignTest, ScenarioPicksFindCandidatesWithinTheirCriteria) {
    // Both tier limits are inclusive: {3, 5, 29, 1, 1} needs a type of category 3, subcategory 5
    // and origin 29 whose tier is exactly 1.
    const struct {
        u8 category, subcategory, bloc, minTier, maxTier;
    } byBloc[] = {{3, 5, 29, 0, 2}, {3, 5, 29, 1, 1}, {3, 5, 29, 1, 2}, {3, 5, 29, 2, 3},
                  {3, 5, 26, 2, 3}, {3, 6, 29, 1, 2}, {3, 4, 29, 1, 2}};
    for (const auto& pick : byBloc) {
        EXPECT_GT(Count([&](const UnitType& type) {
                      return type.Category == pick.category && type.Subcategory == pick.subcategory &&
                             type.Tier >= pick.minTier && type.Tier <= pick.maxTier &&
                             type.Origin == pick.bloc;
                  }),
                  0)
            << int(pick.category) << "/" << int(pick.subcategory) << " bloc " << int(pick.bloc);
    }
    const struct {
        u8 bloc, minCapacity, maxCapacity;
    } planes[] = {{29, 2, 2}, {26, 8, 12}, {29, 8, 12}, {29, 7, 9}, {29, 3, 5}, {29, 12, 25}};
    for (const auto& pick : planes) {
        EXPECT_GT(Count([&](const UnitType& type) {
                      // The origin test compares two yes/no answers. Bloc 26 demands a plane from
                      // 26, while any other bloc only demands one that is not from 26, so {29, 2,
                      // 2} is met by a two-tonne plane of any other origin.
                      return IsCargoPlane(type) && type.Capacity >= pick.minCapacity &&
                             type.Capacity <= pick.maxCapacity && (pick.bloc == 26) == (type.Origin == 26);
                  }),
                  0)
            << "cargo plane " << int(pick.minCapacity) << "-" << int(pick.maxCapacity) << " bloc "
            << int(pick.bloc);
    }
    const struct {
        u8 subcategory, minTier, maxTier;
    } hired[] = {{5, 1, 2}, {5, 0, 1}, {5, 2, 3}, {6, 1, 2}, {6, 2, 3},
                 {6, 0, 1}, {1, 0, 1}, {1, 1, 3}, {1, 0, 2}, {1, 2, 3}};
    for (const auto& pick : hired) {
        EXPECT_GT(Count([&](const UnitType& type) {
                      // Only types already owned are excluded, so a reserved one still counts as a
                      // candidate here.
                      return type.Category == 5 && type.Subcategory == pick.subcategory &&
                             type.Role != RoleOwned && type.Tier >= pick.minTier && type.Tier <= pick.maxTier;
                  }),
                  0)
            << "5/" << int(pick.subcategory);
    }
    for (auto [category, subcategory] : {std::pair{4, 1}, {4, 3}, {5, 7}})
        EXPECT_GT(Count([&](const UnitType& type) {
                      // Stricter than the hired picks above: only an ordinary role will do, and
                      // reserved or owned types do not help.
                      return type.Category == category && type.Subcategory == subcategory &&
                             type.Role == RoleOrdinary;
                  }),
                  0);
}

TEST_F(CatalogueDesignTest, TheComputersPicksAlwaysFindAType) {
    // Vehicles and aircraft fall back on the types of the country's bloc leader.
    for (auto [category, subcategory] : {std::pair{2, 4}, {2, 5}, {3, 4}, {3, 5}, {3, 6}})
        for (u8 leader : Leaders)
            EXPECT_GT(Count([&](const UnitType& type) {
                          // There is no tier limit here; one type per leader is enough, but each
                          // of the five kinds must have one for each of the four leaders, which
                          // makes 20 checks.
                          return type.Category == category && type.Subcategory == subcategory &&
                                 type.Origin == leader;
                      }),
                      0)
                << category << "/" << subcategory << " of " << int(leader);
    // Every country has criminals of its own region or of everywhere.
    for (int c = 1; c <= MaxCountries; ++c)
        EXPECT_GT(Count([&](const UnitType& type) {
                      // Origin 0 means everywhere; otherwise the type must come from the country
                      // itself or from a group or region that holds it. Reserved types do not
                      // count.
                      return type.Category == 5 && type.Subcategory == 2 && type.Role != RoleReserved &&
                             (type.Origin == 0 || type.Origin == c || GroupOrRegionHolds(type.Origin, c));
                  }),
                  0)
            << "criminals in " << c;
    // Bodyguards, soldiers and special soldiers of a tier every level trades.
    for (int sub : {1, 5, 6})
        EXPECT_GT(Count([&](const UnitType& type) {
                      // Tier 1 is the one tier that every level from 1 to 5 allows, so a single
                      // such type serves any country.
                      return type.Category == 5 && type.Subcategory == sub && type.Tier == 1;
                  }),
                  0);
    // Civilians and politicians that nobody owns, for encounters.
    for (int sub : {1, 3, 4})
        EXPECT_GT(Count([&](const UnitType& type) {
                      // These must be reserved, whereas the scenario picks from category 4 must be
                      // ordinary. No type can serve both, so the catalogue needs separate entries
                      // for each.
                      return type.Category == 4 && type.Subcategory == sub && type.Role == RoleReserved;
                  }),
                  0);
}
