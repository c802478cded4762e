// Small worlds for the battle tests: a few catalogue types, a blank field and
// blank agency, and a fake clock so that every draw can be replayed.
#pragma once

#include "combat/battle_grid.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/system_clock.h"
#include "core/unit_categories.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Catalogue numbers of the test types.
constexpr u16 TestCharacter = 1;   // 4/4, Legal 6, Urban 4
constexpr u16 TestSoldier = 41;    // 5/5, Army 3, Urban 2
constexpr u16 TestTank = 42;       // 2/6, Army 10, Urban 8
constexpr u16 TestSecretary = 43;  // 4/1, Convert 3
constexpr u16 TestFighter = 44;    // 3/5, Army 7, Urban 5, Air 10
constexpr u16 TestCargoSmall = 45; // 3/2, Air 2, capacity 5
constexpr u16 TestCargoLarge = 46; // 3/2, Air 3, capacity 20
constexpr u16 TestLawyer = 47;     // 4/3, Legal 4
constexpr u16 TestDocument = 48;   // 7/2, 10 kg

// Builds a complete catalogue entry and replaces whatever stood at that number. The strengths are
// given in the order Convert, Legal, Army, Urban, Air.
inline void DefineType(u16 number, u8 category, u8 subcategory, std::initializer_list<u8> strengths,
                       u32 weight = 100, u32 price = 1000, u8 capacity = 0) {
    UnitType t;
    t.Number = number;
    t.Category = category;
    t.Subcategory = subcategory;
    t.Name = "Type " + std::to_string(number);
    // Strengths are indexed from 1, so that a battle category can serve directly as the index;
    // element 0 keeps its default.
    int c = 1;
    for (u8 s : strengths) t.Strength[c++] = s;
    t.Weight = weight;
    t.Price = price;
    t.Capacity = capacity;
    t.Tier = 1;
    UnitCatalogue[number] = t;
    // Entry 0 holds the highest number defined so far. It is only ever raised, so types may be
    // defined in any order; after the set-up it is 48.
    if (UnitCatalogue[0].Number < number) UnitCatalogue[0].Number = number;
}

// Battle code works on global tables, so the set-up rebuilds them for each test instead of
// cleaning up after it. A test may therefore change records freely, but a global that is not reset
// here has to be restored by the test itself.
class CombatTest : public ::testing::Test {
  protected:
    // Registered by address in SetUp and unregistered in TearDown, since it dies with the fixture
    // object.
    FakeClock clock;

    void SetUp() override {
        SetClock(&clock);
        BuildCategoryTables();
        // The catalogue is blanked before the types are defined, so entries that an earlier test
        // added or altered are gone.
        UnitCatalogue.Fill(UnitType{});
        DefineType(TestCharacter, 4, 4, {0, 6, 0, 4, 0}, 85, 500000);
        DefineType(TestSoldier, 5, 5, {0, 0, 3, 2, 0}, 100, 65000);
        DefineType(TestTank, 2, 6, {0, 0, 10, 8, 0}, 30000, 2000000);
        DefineType(TestSecretary, 4, 1, {3, 0, 0, 0, 0}, 60, 100000);
        DefineType(TestFighter, 3, 5, {0, 0, 7, 5, 10}, 7000, 4500000);
        DefineType(TestCargoSmall, 3, 2, {0, 0, 0, 0, 2}, 20000, 5000000, 5);
        DefineType(TestCargoLarge, 3, 2, {0, 0, 0, 0, 3}, 20000, 5000000, 20);
        DefineType(TestLawyer, 4, 3, {0, 4, 0, 0, 0}, 80, 100000);
        DefineType(TestDocument, 7, 2, {0, 0, 0, 0, 0}, 10, 550000);
        AgencyUnits.Fill(AgencyUnit{});
        GameState = GameStateTemplate;
        CombatSetup = CombatSetupTemplate;
        // Has to follow the template copy, which would overwrite it. Category 3 is Army, the
        // strength in which the tests fight unless they choose another.
        CombatSetup.CombatCategory = 3;
        ClearBattleGrid();
        BattleStatsLog.Fill(BattleStatsEntry{});
        CargoHold.Fill(ItemTemplate);
        Stations.Fill(StationRecord{});
        EnemyGroups.Fill(EnemyGroup{});
        Countries.Fill(CountryRecord{});
        // Uniform countries numbered from 1: a test that needs a difference sets it on the country
        // concerned.
        for (int c = 1; c <= 117; ++c) {
            Countries[c].Name = "Land " + std::to_string(c);
            Countries[c].Ratings.Fill(3);
            Countries[c].Level = 3;
        }
        // Set after GameState was copied from its template, for the same reason as the combat
        // category.
        GameState.CountryCount = 117;
    }
    void TearDown() override { SetClock(nullptr); }

    // Puts a unit on the field directly.
    static void Put(BattleField f, u16 unit, u8 owner, u8 strength, u16 roster = 0, u16 points = 0) {
        // Colour and screen position are left as they are, which lets tests tell a field's own
        // properties from those a unit brings along.
        BattleCell& cell = CellAt(f);
        cell.Unit = unit;
        cell.Owner = owner;
        cell.Strength = strength;
        cell.Roster = roster;
        cell.Points = points;
        // Whole levels only, since the integer division drops the remainder.
        cell.Level = static_cast<i8>(points / ExperiencePerLevel);
    }

    // Gives the agency a unit in a slot without the agency rules' side effects.
    static void Own(int slot, u16 type, u8 stationCountry = 0) {
        AgencyUnit& unit = AgencyUnits[slot];
        // Resets the slot first, so that nothing of a previous unit survives in fields not set
        // below.
        unit = AgencyUnit{};
        unit.TypeNumber = type;
        // Copies the values the catalogue has at this moment; a type redefined later does not
        // change units already owned.
        unit.Strength = UnitCatalogue[type].Strength;
        unit.Category = UnitCatalogue[type].Category;
        unit.Subcategory = UnitCatalogue[type].Subcategory;
        unit.StationCountry = stationCountry;
        unit.Capacity = UnitCatalogue[type].Capacity;
    }
};
