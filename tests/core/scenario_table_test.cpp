/*
 * Checks the mission table that BuildScenarioTable fills from the built-in plans, and the choice
 * of unit types on which its entries rest. The table tests build first and then read the global
 * Scenarios, where missions and their entries count from 1. FindOrPickUnitType works from an exact
 * name or from criteria. Picks by criteria depend on the clock, so those tests gather the results
 * of many moments in a set and check each member. Several tests change UnitCatalogue or Scenarios
 * by hand before the call they examine.
 */
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/scenario_plans.h"
#include "core/scenario_record.h"
#include "core/unit_type_picks.h"
#include "static_world_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The number a search for "AH-64 Apache" must return, and also the type in the first unit entry of
// mission 1.
constexpr u16 Apache = 163;

class ScenarioTableTest : public StaticWorldTest {
  protected:
    // Every catalogue number a pick by criteria returns over many moments.
    std::set<u16> Picks(u8 category, u8 subcategory, u8 bloc, u8 minTier, u8 maxTier, u8 minCap = 0,
                        u8 maxCap = 0) {
        // The empty name leaves the choice to the criteria. Outcomes repeats the call for 300
        // moments by default, and a pick that finds nothing adds 0, so a result of {0} means that
        // no type qualified at any of them.
        return Outcomes<u16>([=] {
            return FindOrPickUnitType("", category, subcategory, bloc, minTier, maxTier, minCap, maxCap);
        });
    }
};

} // namespace

TEST_F(ScenarioTableTest, NumbersNamesAndScoreTables) {
    BuildScenarioTable();
    EXPECT_EQ(DefinedScenarioCount, 34);
    for (int k = 1; k <= 34; ++k) {
        EXPECT_EQ(Scenarios[k].Number, k);
        EXPECT_EQ(Scenarios[k].TableNumber, 100 + k);
        EXPECT_FALSE(Scenarios[k].Name.Empty()) << k;
    }
    EXPECT_EQ(Scenarios[1].Name, "Tutorial Mission");
    EXPECT_EQ(Scenarios[34].Name, "Target Al Qesmani");
    EXPECT_EQ(Scenarios[20].WorldCode, 525);
    EXPECT_EQ(Scenarios[33].AttitudeBias, -70);
    EXPECT_EQ(Scenarios[16].StartCash, 20000);
    EXPECT_EQ(Scenarios[18].Amount, 1); // a profit mission keeps its stored amount
    // The slots after the last mission stay at their defaults. Aggressive defaults to 1, so a
    // record filled with zeros would fail here.
    for (int k = 35; k <= 40; ++k) {
        EXPECT_EQ(Scenarios[k].Number, 0);
        EXPECT_TRUE(Scenarios[k].Name.Empty());
        for (const EnemyGroup& group : Scenarios[k].EnemyGroupEntries) {
            EXPECT_EQ(group.Boss, 0);
            EXPECT_EQ(group.Aggressive, 1);
        }
    }
}

TEST_F(ScenarioTableTest, HuntingMissionsTargetTheBossOfTheirFirstGroup) {
    BuildScenarioTable();
    // Each pair is a mission and the catalogue number of its boss. Missions may share one: 3 and
    // 21 both hunt number 27.
    const std::pair<int, u16> hunts[] = {{3, 27},  {5, 31},  {8, 29},  {9, 32},  {12, 30},
                                         {15, 21}, {21, 27}, {26, 23}, {30, 28}, {34, 33}};
    std::set<int> hunting;
    for (auto [mission, boss] : hunts) {
        const ScenarioRecord& s = Scenarios[mission];
        EXPECT_EQ(s.Goal, GoalFindAndDestroy) << mission;
        EXPECT_EQ(s.Target, boss) << mission;
        EXPECT_EQ(s.EnemyGroupEntries[1].Boss, boss) << mission;
        EXPECT_EQ(s.Amount, 1) << mission;
        hunting.insert(mission);
    }
    // The other 24 missions may have neither the goal nor a boss in group entry 1, so a new hunt
    // in the plans also needs a pair above.
    for (int k = 1; k <= 34; ++k)
        if (!hunting.count(k)) {
            EXPECT_NE(Scenarios[k].Goal, GoalFindAndDestroy) << k;
            EXPECT_EQ(Scenarios[k].EnemyGroupEntries[1].Boss, 0) << k;
        }
    // Mission 34 also has the group of template 12; its third entry stays inactive.
    EXPECT_EQ(Scenarios[34].EnemyGroupEntries[2], EnemyGroupTemplates[12]);
    EXPECT_EQ(Scenarios[34].EnemyGroupEntries[3].Boss, 0);
    EXPECT_EQ(Scenarios[15].EnemyGroupEntries[1], EnemyGroupTemplates[4]);
}

TEST_F(ScenarioTableTest, TemplatesCopyWhole) {
    const EnemyGroup& t7 = EnemyGroupTemplates[7];
    EXPECT_EQ(t7.Kind, 31);
    EXPECT_EQ(t7.Boss, 28);
    EXPECT_EQ(t7.Location, 250);
    EXPECT_EQ(t7.Aggressive, 1);
    EXPECT_EQ(t7.HomeCode, 0);
    EXPECT_EQ(t7.ArmsBloc, 26);
    EXPECT_EQ(t7.Members[3], (EnemyGroupMember{3, 3, 4, 2, 0}));
    // Template members carry no concrete unit type; their type number is 0 in each template.
    for (const EnemyGroup& t : EnemyGroupTemplates)
        for (const EnemyGroupMember& m : t.Members) EXPECT_EQ(m.TypeNumber, 0);

    BuildScenarioTable();
    // A value left in the entry before the call: the template has to replace the entry as a whole,
    // not just fill its empty fields.
    Scenarios[40].EnemyGroupEntries[20].CarriedByte = 9;
    // The arguments are the mission, its group entry and the template number, so template 1 lands
    // in entry 20 of mission 40.
    SetScenarioEnemyGroup(40, 20, 1);
    EXPECT_EQ(Scenarios[40].EnemyGroupEntries[20], EnemyGroupTemplates[1]);
    EXPECT_EQ(Scenarios[40].EnemyGroupEntries[20].HomeCode, 201);
}

TEST_F(ScenarioTableTest, UnitsStationsAndAttitudesInEntryOrder) {
    BuildScenarioTable();
    const ScenarioRecord& tutorial = Scenarios[1];
    EXPECT_EQ(tutorial.UnitEntries[0], ScenarioUnitEntry{});
    EXPECT_EQ(tutorial.UnitEntries[1].TypeNumber, Apache);
    EXPECT_EQ(UnitCatalogue[tutorial.UnitEntries[5].TypeNumber].Name, "Corporal II");
    EXPECT_EQ(UnitCatalogue[tutorial.UnitEntries[6].TypeNumber].Name, "Corporal II");
    EXPECT_EQ(UnitCatalogue[tutorial.UnitEntries[9].TypeNumber].Name, "Knauf");
    EXPECT_EQ(tutorial.UnitEntries[9].StationNumber, 3);
    // The nine named units of mission 1 fill entries 1 to 9, which makes entry 10 the first unused
    // one.
    EXPECT_EQ(tutorial.UnitEntries[10], ScenarioUnitEntry{});
    EXPECT_EQ(tutorial.StationEntries[3], (ScenarioStationEntry{3, 37}));
    EXPECT_EQ(tutorial.StationEntries[4].Type, 0);

    // An empty entry does not end the list. Mission 10 has eleven units, and with the gap at entry
    // 9 the last of them stands in entry 12.
    EXPECT_EQ(Scenarios[10].UnitEntries[9].TypeNumber, 0);
    EXPECT_EQ(UnitCatalogue[Scenarios[10].UnitEntries[12].TypeNumber].Name, "Bae 146");
    EXPECT_EQ(Scenarios[10].StationEntries[10], (ScenarioStationEntry{1, 206}));
    EXPECT_EQ(Scenarios[18].UnitEntries[10].StationNumber, 19);
    EXPECT_EQ(Scenarios[19].StationEntries[15], (ScenarioStationEntry{1, 206}));
    EXPECT_EQ(Scenarios[13].AttitudeEntries[8], (ScenarioAttitudeEntry{83, -50}));
    EXPECT_EQ(Scenarios[34].AttitudeEntries[5], (ScenarioAttitudeEntry{61, 0}));
    for (int k : {29, 33}) EXPECT_EQ(Scenarios[k].StationEntries[1].Type, 0);
}

// Every named starting unit exists under exactly that name, and every entry
// given by criteria finds a type of its category and subcategory, whatever
// the clock.
TEST_F(ScenarioTableTest, EveryStartingUnitResolvesAtEveryMoment) {
    // Named entries and entries by criteria of missions 1..34, as designed.
    const std::pair<int, int> designed[] = {{9, 0},  {4, 3},  {4, 2},  {3, 0},  {1, 8},  {8, 0},  {10, 0},
                                            {6, 3},  {6, 4},  {11, 0}, {14, 1}, {12, 3}, {6, 3},  {2, 5},
                                            {8, 0},  {5, 4},  {0, 8},  {12, 1}, {14, 0}, {7, 4},  {9, 0},
                                            {12, 0}, {9, 5},  {6, 9},  {9, 4},  {4, 3},  {11, 4}, {14, 0},
                                            {8, 0},  {15, 0}, {12, 0}, {15, 0}, {1, 12}, {9, 2}};
    // The array above is indexed by mission number minus one, so a longer list of plans would read
    // past its end; the test stops here instead.
    ASSERT_EQ(BuiltInScenarioPlans().size(), 34u);
    for (const ScenarioPlan& plan : BuiltInScenarioPlans()) {
        int named = 0, picks = 0;
        for (const UnitPlan& unit : plan.Units) {
            // Gaps count neither as named nor as picks. The others add their Count, since one plan
            // line can fill several entries.
            if (unit.Empty) continue;
            (unit.Name.empty() ? picks : named) += unit.Count;
            if (unit.Name.empty()) continue;
            // With category 0 no type can stand in for a misspelt name, so a failed search shows
            // up as 0.
            const u16 number = FindOrPickUnitType(unit.Name, 0, 0, 0, 0, 3, 0, 0);
            ASSERT_NE(number, 0) << plan.Number << " " << unit.Name;
            EXPECT_EQ(UnitCatalogue[number].Name, unit.Name);
        }
        EXPECT_EQ(std::make_pair(named, picks), designed[plan.Number - 1]) << plan.Number;
    }

    for (u32 moment = 1; moment <= 40; ++moment) {
        // Moves the clock by 37, 74, 111 and so on, so that each rebuild draws its picks from
        // another seed.
        NextMoment(moment * 37);
        BuildScenarioTable();
        for (const ScenarioPlan& plan : BuiltInScenarioPlans()) {
            const ScenarioRecord& s = Scenarios[plan.Number];
            int entry = 0;
            for (const UnitPlan& unit : plan.Units)
                for (int i = 0; i < unit.Count; ++i) {
                    // The counter runs on across all plan lines of the mission and is raised
                    // before use, so the first unit lands in entry 1. Gaps advance it too, which
                    // keeps plan and table in step.
                    const ScenarioUnitEntry& e = s.UnitEntries[++entry];
                    EXPECT_EQ(e.StationNumber, unit.StationNumber);
                    // A gap still carries the station number of its plan line; its type alone is
                    // 0.
                    if (unit.Empty) {
                        EXPECT_EQ(e.TypeNumber, 0);
                        continue;
                    }
                    ASSERT_NE(e.TypeNumber, 0) << plan.Number << " entry " << entry;
                    // Named units were checked once above and do not depend on the clock.
                    if (!unit.Name.empty()) continue;
                    const UnitType& type = UnitCatalogue[e.TypeNumber];
                    EXPECT_EQ(type.Category, unit.Criteria.Category);
                    EXPECT_EQ(type.Subcategory, unit.Criteria.Subcategory);
                    EXPECT_NE(type.Role, RoleOwned);
                    EXPECT_NE(type.Role, RoleReserved);
                }
            ASSERT_LE(entry, ScenarioUnitSlots);
            // What the plan does not use must be 0, so no unit of an earlier build may linger
            // after the last entry.
            for (int rest = entry + 1; rest <= ScenarioUnitSlots; ++rest)
                EXPECT_EQ(s.UnitEntries[rest].TypeNumber, 0);
        }
    }
}

TEST_F(ScenarioTableTest, ANameMustMatchExactly) {
    // The criteria ask for category 5, which is not the Apache's: a name that matches wins over
    // them.
    EXPECT_EQ(FindOrPickUnitType("AH-64 Apache", 5, 5, 29, 1, 2, 0, 0), Apache);
    EXPECT_EQ(FindOrPickUnitType("AH-64 Apache", 0, 0, 0, 0, 0, 0, 0), Apache);
    for (const char* near : {"ah-64 apache", "AH-64 Apache ", "AH-64Apache"}) {
        EXPECT_EQ(FindOrPickUnitType(near, 0, 0, 0, 0, 3, 0, 0), 0) << near;
        // When the name fails but the criteria are usable, the call falls back to a pick, here
        // from category 5, subcategory 7.
        const u16 picked = FindOrPickUnitType(near, 5, 7, 0, 0, 3, 0, 0);
        EXPECT_EQ(UnitCatalogue[picked].Category, 5) << near;
        EXPECT_EQ(UnitCatalogue[picked].Subcategory, 7) << near;
    }
    // The name is cut to 25 characters before it is compared.
    UnitCatalogue[600].Name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // The 26 letters lose their Z and then equal the 25 letters stored in type 600.
    EXPECT_EQ(FindOrPickUnitType("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0, 0, 0, 3, 0, 0), 600);
}

TEST_F(ScenarioTableTest, CargoPlanesFollowTheBlocAndTheCapacity) {
    // The last two arguments limit the capacity to 8 through 12, both ends included.
    const std::set<u16> russian = Picks(3, 2, 26, 0, 3, 8, 12);
    ASSERT_FALSE(russian.empty());
    for (u16 n : russian) {
        EXPECT_EQ(UnitCatalogue[n].Origin, 26) << n;
        EXPECT_GE(UnitCatalogue[n].Capacity, 8);
        EXPECT_LE(UnitCatalogue[n].Capacity, 12);
    }
    const std::set<u16> american = Picks(3, 2, 29, 0, 3, 8, 12);
    EXPECT_GT(american.size(), 1u);
    for (u16 n : american) {
        // For bloc 29 the rule is an exclusion: origins other than 29 are accepted as long as they
        // are not 26.
        EXPECT_NE(UnitCatalogue[n].Origin, 26) << n;
        EXPECT_GE(UnitCatalogue[n].Capacity, 8);
        EXPECT_LE(UnitCatalogue[n].Capacity, 12);
    }
    // Another bloc takes every origin.
    const std::set<u16> any = Picks(3, 2, 9, 0, 3, 6, 8);
    bool sawRussian = false;
    for (u16 n : any) sawRussian = sawRussian || UnitCatalogue[n].Origin == 26;
    EXPECT_TRUE(sawRussian);
}

TEST_F(ScenarioTableTest, AircraftAndArmyComeFromTheBloc) {
    // A type belongs to a bloc if it comes from there or if the bloc is among its producers.
    auto madeFor = [](u16 n, u8 bloc) {
        const UnitType& type = UnitCatalogue[n];
        bool produced = false;
        for (u8 p : type.Producers) produced = produced || p == bloc;
        return type.Origin == bloc || produced;
    };
    UnitCatalogue[120].Producers[5] = 26; // a fighter of a European group also built in Russia
    const std::set<u16> fighters = Picks(3, 5, 26, 0, 3);
    for (u16 n : fighters) EXPECT_TRUE(madeFor(n, 26)) << n;
    // Type 120 qualifies through its producer entry alone, so it must turn up at least once in the
    // 300 draws.
    EXPECT_TRUE(fighters.count(120));
    const std::set<u16> vehicles = Picks(2, 5, 29, 1, 2);
    EXPECT_GT(vehicles.size(), 1u);
    for (u16 n : vehicles) {
        EXPECT_TRUE(madeFor(n, 29)) << n;
        EXPECT_GE(UnitCatalogue[n].Tier, 1);
        EXPECT_LE(UnitCatalogue[n].Tier, 2);
    }
}

TEST_F(ScenarioTableTest, OnlyTheFirstFifteenCandidatesArePicked) {
    // 76 agents qualify; the first fifteen in number order are 359..373.
    const std::set<u16> agents = Picks(5, 7, 0, 0, 3);
    // More than five different results show that the pick varies with the clock instead of
    // settling on the first candidate.
    EXPECT_GT(agents.size(), 5u);
    for (u16 n : agents) {
        EXPECT_GE(n, 359);
        EXPECT_LE(n, 373);
    }
    // Owned and reserved types are no candidates.
    for (u16 n : Picks(4, 1, 0, 0, 3)) {
        EXPECT_NE(UnitCatalogue[n].Role, RoleReserved) << n;
        // Numbers 435 to 442 are reserved and use up none of the fifteen places, so the candidates
        // run from 443 to 457.
        EXPECT_GE(n, 443);
        EXPECT_LE(n, 457);
    }
}

TEST_F(ScenarioTableTest, TheTierRangeWidensWhenNothingFits) {
    // Numbers 346 to 350 are the whole of subcategory 5.5. With all of them at tier 1, a request
    // for tier 3 alone fits nothing until the range is widened.
    for (int n = 346; n <= 350; ++n) UnitCatalogue[n].Tier = 1;
    for (u16 n : Picks(5, 5, 0, 3, 3)) {
        EXPECT_GE(n, 346);
        EXPECT_LE(n, 350);
    }
    // Widening changes the tiers only. Once all five types are reserved there is no candidate
    // left, and the result is 0.
    for (int n = 346; n <= 350; ++n) UnitCatalogue[n].Role = RoleReserved;
    EXPECT_EQ(Picks(5, 5, 0, 3, 3), std::set<u16>{0});
    // Pairs outside the criteria table never qualify.
    EXPECT_EQ(Picks(1, 1, 0, 0, 3), std::set<u16>{0});
    EXPECT_EQ(Picks(4, 4, 0, 0, 3), std::set<u16>{0});
}

TEST_F(ScenarioTableTest, TheStartUpChainBuildsTheTable) {
    // Empties the global table first, so that what is read below can only come from InitGameData.
    Scenarios.Fill(ScenarioRecord{});
    DefinedScenarioCount = 0;
    InitGameData();
    EXPECT_EQ(DefinedScenarioCount, 34);
    EXPECT_EQ(Scenarios[7].Name, "Operation Moscow");
}
