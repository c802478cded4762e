/*
 * Drives the agency's rules for units, cargo room, stations and profit, and reads the outcome from
 * the global tables those rules change. The tables outlive a single test, so the fixture rebuilds
 * the catalogue, resets the agency and sets an empty hold of 5000 kg before each one. Adding a
 * unit or placing a station answers a slot number, which later steps use to inspect or remove it;
 * 0 means refused, except for the own character, whose slot is 0. Tests that depend on a random
 * country install a local fake clock and take it out again before it goes out of scope.
 */
#include "campaign/station_prices.h"
#include "core/agency_profit.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/game_reset.h"
#include "core/system_clock.h"
#include "core/tier_rules.h"
#include "core/unit_catalogue.h"
#include "core/unit_categories.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Catalogue numbers used below.
constexpr u16 Boeing737 = 180; // cargo plane, 10 t, 525 mph
constexpr u16 Cessna172 = 164; // cargo plane, 1 t, 200 mph
constexpr u16 F16A = 93;       // fighter
constexpr u16 Apache = 163;    // attack helicopter
constexpr u16 Wolf = 200;      // light armoured vehicle, 1500 kg
constexpr u16 Gomes = 359;     // unique agent, role 0
constexpr u16 Catherine = 435; // unique secretary, role 100
constexpr u16 Lieutenant = 1;  // playable character

class AgencyRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildCategoryTables();
        // Tests change roles and origins in the catalogue itself, so it is built anew each time;
        // otherwise a unique unit owned in one test would still be owned in the next.
        BuildUnitCatalogue();
        DeriveUnitTypeStats();
        ResetGameState();
        ResetAgencyUnits();
        ResetCargoHold();
        GameState.CountryCount = MaxCountries;
        for (int c = 1; c <= MaxCountries; ++c) {
            // Levels run 2, 3, 4, 5, 1 and round again, so every level from 1 to 5 occurs and none
            // is 0.
            Countries[c].Level = static_cast<u8>(1 + c % 5);
            Countries[c].AgencyStationSlot = 0;
            Countries[c].AgencyStationType = 0;
        }
        GameState.FreeCargo = 5000;
        GameState.MaxCargo = 5000;
    }
};

} // namespace

TEST_F(AgencyRulesTest, CargoPlanesBringRoomAndSetTheSpeed) {
    // The answer when there is no cargo plane at all; TravelSpeed returns to it once the last
    // plane has left.
    EXPECT_EQ(SlowestCargoPlaneSpeed(), 3000);
    const u8 boeing = AddAgencyUnit(Boeing737, 0, 0);
    EXPECT_EQ(boeing, 1);
    EXPECT_EQ(GameState.MaxCargo, 15000);
    EXPECT_EQ(GameState.FreeCargo, 15000);
    EXPECT_EQ(GameState.TravelSpeed, 525);
    const u8 cessna = AddAgencyUnit(Cessna172, 0, 0);
    // The slowest plane sets the pace: the smaller of 525 and 200. Its one tonne still adds 1000
    // kg of room.
    EXPECT_EQ(GameState.TravelSpeed, 200);
    EXPECT_EQ(GameState.MaxCargo, 16000);

    RemoveAgencyUnit(cessna);
    EXPECT_EQ(GameState.MaxCargo, 15000);
    EXPECT_EQ(GameState.FreeCargo, 15000);
    EXPECT_EQ(GameState.TravelSpeed, 525);
    RemoveAgencyUnit(boeing);
    EXPECT_EQ(GameState.MaxCargo, 5000);
    EXPECT_EQ(GameState.TravelSpeed, 3000);
    // A freed slot goes back to the whole template, not just to an empty type number.
    EXPECT_EQ(AgencyUnits[boeing], AgencyUnitTemplate);
}

TEST_F(AgencyRulesTest, ALoadedPlaneLeavingMayLeaveTheFreeCargoNegative) {
    AddAgencyUnit(Boeing737, 0, 0);
    GameState.FreeCargo = 2000; // 13 t loaded
    RemoveAgencyUnit(1);
    // 2000 - 10000 = -8000: the plane takes its full capacity with it and the result is not held
    // at 0, so readers of FreeCargo must expect negative values.
    EXPECT_EQ(GameState.FreeCargo, -8000);
}

TEST_F(AgencyRulesTest, WhatTakesRoomInTheHold) {
    const u8 wolf = AddAgencyUnit(Wolf, 0, 0);
    EXPECT_EQ(GameState.FreeCargo, 3500);
    const u8 fighter = AddAgencyUnit(F16A, 0, 0);
    // A fighter that joins as a unit takes no room, although the same type counts 7000 kg as goods
    // at the end of this test.
    EXPECT_EQ(GameState.FreeCargo, 3500);
    const u8 apache = AddAgencyUnit(Apache, 0, 0);
    // 3500 - 5000 = -1500: adding a unit does not check for room, so a caller that cares has to
    // ask FitsFreeCargo first.
    EXPECT_EQ(GameState.FreeCargo, -1500);
    // A plane landed at a station and a vehicle posted there change nothing.
    AddAgencyUnit(Boeing737, 0, 12);
    AddAgencyUnit(Wolf, 0, 12);
    EXPECT_EQ(GameState.FreeCargo, -1500);
    EXPECT_EQ(GameState.TravelSpeed, 1);
    EXPECT_EQ(GameState.MaxCargo, 5000);

    RemoveAgencyUnit(apache);
    RemoveAgencyUnit(fighter);
    RemoveAgencyUnit(wolf);
    EXPECT_EQ(GameState.FreeCargo, 5000);
    // Goods counted by the piece.
    UpdateCargoCapacity(-1, Wolf, false, 3, false);
    // Three pieces of 1500 kg take 4500 of the 5000.
    EXPECT_EQ(GameState.FreeCargo, 500);
    UpdateCargoCapacity(-1, F16A, false, 1, false);
    EXPECT_EQ(GameState.FreeCargo, 500 - 7000);
}

TEST_F(AgencyRulesTest, AircraftAlwaysFitAndEverythingElseNeedsRoom) {
    GameState.FreeCargo = 1000;
    EXPECT_TRUE(FitsFreeCargo(Wolf, 1000));
    // The limit is inclusive: 1000 kg fit into 1000, one more does not.
    EXPECT_FALSE(FitsFreeCargo(Wolf, 1001));
    EXPECT_FALSE(FitsFreeCargo(Apache, 5000));
    EXPECT_TRUE(FitsFreeCargo(F16A, 7000));
    EXPECT_TRUE(FitsFreeCargo(Boeing737, 20000));
    GameState.FreeCargo = -10;
    // With the hold overdrawn even a weight of 0 is refused, because 0 is still more than -10.
    EXPECT_FALSE(FitsFreeCargo(Wolf, 0));
}

TEST_F(AgencyRulesTest, TheUnitTakesItsTypesValues) {
    const u8 slot = AddAgencyUnit(Wolf, 0, 7);
    const AgencyUnit& unit = AgencyUnits[slot];
    EXPECT_EQ(unit.TypeNumber, Wolf);
    EXPECT_EQ(unit.Strength, UnitCatalogue[Wolf].Strength);
    EXPECT_EQ(unit.Category, 2);
    EXPECT_EQ(unit.Subcategory, 4);
    EXPECT_EQ(unit.StationCountry, 7);
    EXPECT_EQ(unit.PricePaid, UnitCatalogue[Wolf].Price);
    EXPECT_EQ(AddAgencyUnit(Boeing737, 0, 0), 2);
    // Capacity is in tonnes while the hold is counted in kilograms, so this 10 is the 10000 that
    // the cargo tests see.
    EXPECT_EQ(AgencyUnits[2].Capacity, 10);
}

TEST_F(AgencyRulesTest, TheOwnCharacterTakesSlotZero) {
    // Set by hand so that the owned role seen below can only come from the call.
    UnitCatalogue[Lieutenant].Role = 0;
    EXPECT_EQ(AddAgencyUnit(Lieutenant, OwnCharacterMode, 0), 0);
    EXPECT_EQ(AgencyUnits[0].TypeNumber, Lieutenant);
    EXPECT_EQ(UnitCatalogue[Lieutenant].Role, RoleOwned);
    EXPECT_EQ(UnitCatalogue[Lieutenant].Unique, 1);
    EXPECT_EQ(AgencyUnits[1].TypeNumber, 0);
}

TEST_F(AgencyRulesTest, UniqueUnitsChangeHands) {
    ASSERT_EQ(UnitCatalogue[Gomes].Role, RoleOrdinary);
    const u8 first = AddAgencyUnit(Gomes, 0, 0);
    EXPECT_EQ(UnitCatalogue[Gomes].Role, RoleOwned);
    // Nothing stops a second copy of a unique unit. The role belongs to the type and not to the
    // slot, which is why the two removals below behave differently.
    const u8 second = AddAgencyUnit(Gomes, 0, 0);
    EXPECT_EQ(UnitCatalogue[Gomes].Role, RoleOwned);

    ASSERT_EQ(UnitCatalogue[Catherine].Role, RoleReserved);
    const u8 secretary = AddAgencyUnit(Catherine, 0, 0);
    EXPECT_EQ(UnitCatalogue[Catherine].Role, RoleReservedNowOwned);
    RemoveAgencyUnit(secretary);
    EXPECT_EQ(UnitCatalogue[Catherine].Role, RoleReserved);

    FakeClock clock;
    SetClock(&clock);
    // 0 is no country, so a number in range afterwards proves that leaving drew a new home.
    UnitCatalogue[Gomes].Origin = 0;
    RemoveAgencyUnit(first);
    EXPECT_EQ(UnitCatalogue[Gomes].Role, RoleOrdinary);
    const u8 placed = UnitCatalogue[Gomes].Origin;
    EXPECT_GE(placed, 1);
    EXPECT_LE(placed, MaxCountries);
    // A new draw would now start from another moment. The origin stays the same because the first
    // removal already made the role ordinary, and only a unit going from owned to free is given a
    // new home.
    clock.Advance(37);
    RemoveAgencyUnit(second);
    EXPECT_EQ(UnitCatalogue[Gomes].Role, RoleOrdinary);
    EXPECT_EQ(UnitCatalogue[Gomes].Origin, placed);
    SetClock(nullptr);
}

TEST_F(AgencyRulesTest, AFreedUniqueUnitMayLandInEveryCountry) {
    FakeClock clock;
    SetClock(&clock);
    bool seen[MaxCountries + 1] = {};
    for (int draw = 0; draw < 3000; ++draw) {
        const u8 slot = AddAgencyUnit(Gomes, 0, 0);
        RemoveAgencyUnit(slot);
        const u8 country = UnitCatalogue[Gomes].Origin;
        ASSERT_GE(country, 1);
        ASSERT_LE(country, MaxCountries);
        seen[country] = true;
        // Draws depend on the clock, so it moves on between them; standing still it could repeat
        // the same country.
        clock.Advance(1);
    }
    SetClock(nullptr);
    // Only the two ends of the range are checked, since those are what a draw that is off by one
    // would miss.
    EXPECT_TRUE(seen[1]);
    EXPECT_TRUE(seen[MaxCountries]);
}

TEST_F(AgencyRulesTest, TheTwoHundredAndFortiethUnitIsRefused) {
    for (int i = 1; i <= MaxAgencyUnits; ++i) ASSERT_EQ(AddAgencyUnit(Wolf, 0, 3), i);
    // The refusal answers 0, which is also a real slot. Resetting that slot first lets the check
    // below catch a refused unit written there.
    AgencyUnits[0] = AgencyUnitTemplate;
    const auto before = GameState;
    UnitCatalogue[Gomes].Role = RoleOrdinary;
    EXPECT_EQ(AddAgencyUnit(Boeing737, 0, 0), 0);
    EXPECT_EQ(AddAgencyUnit(Gomes, 0, 0), 0);
    EXPECT_EQ(GameState, before);
    EXPECT_EQ(AgencyUnits[0], AgencyUnitTemplate);
    EXPECT_EQ(UnitCatalogue[Gomes].Role, RoleOrdinary);
}

TEST_F(AgencyRulesTest, RolesOnJoiningAndLeaving) {
    const struct {
        // Joining turns 0 into 10 and 100 into 11, and leaving turns them back, so the role
        // remembers whether the unit was reserved. Applying either step twice changes nothing
        // more, and a role outside these four, such as 7, passes through.
        u8 role, joined, left;
    } cases[] = {{0, 10, 0}, {10, 10, 0}, {11, 11, 100}, {100, 11, 100}, {7, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoleOnJoining(c.role), c.joined) << int(c.role);
        EXPECT_EQ(RoleOnLeaving(c.role), c.left) << int(c.role);
    }
}

TEST_F(AgencyRulesTest, TiersAllowedByCountryLevel) {
    const u16 tierOf[4] = {83, 93, 94, 96}; // fighters of tiers 0..3
    // Rows are country levels and columns are tiers. Tier 0 is gone from level 3 on, tier 2 begins
    // there, and tier 3 needs level 5; tier 1 is the only one that levels 1 to 5 all share.
    const bool allowed[6][4] = {
        {false, false, false, false}, // no level
        {true, true, false, false},   {true, true, false, false}, {false, true, true, false},
        {false, true, true, false},   {false, true, true, true},
    };
    for (u8 level = 0; level <= 5; ++level) {
        Countries[40].Level = level;
        for (int tier = 0; tier <= 3; ++tier) {
            // Guards the table: if the catalogue gives one of these numbers another tier, the test
            // stops here and does not compare against the wrong column.
            ASSERT_EQ(UnitCatalogue[tierOf[tier]].Tier, tier);
            EXPECT_EQ(IsTierAllowedInCountry(tierOf[tier], 40), allowed[level][tier])
                << "level " << int(level) << " tier " << tier;
        }
        EXPECT_TRUE(IsTierAllowedInCountry(Catherine, 40)); // civilians go everywhere
    }
}

TEST_F(AgencyRulesTest, StationsArePlacedReplacedAndRemoved) {
    // Deliberately not the country a station is placed in, so the later check on country 9 shows
    // that replacing works on the country passed in and not on the current one.
    GameState.CurrentCountry = 9;
    EXPECT_EQ(PlaceStation(12, 2, true), 1);
    EXPECT_EQ(Countries[12].AgencyStationSlot, 1);
    EXPECT_EQ(Countries[12].AgencyStationType, 2);
    EXPECT_EQ(Stations[1].Country, 12);
    EXPECT_EQ(Stations[1].Strength[3], 3);
    Stations[1].Strength[3] = 1; // damaged in a battle
    // The damage and the posted unit are there to be wiped: replacing must restore strength and
    // also empty the unit slots.
    Stations[1].UnitSlots[1] = {Wolf, 2, 100};

    // Replacing keeps the slot of the country it is given and restores full strength.
    EXPECT_EQ(PlaceStation(12, 5, false), 1);
    EXPECT_EQ(Stations[1].Type, 5);
    EXPECT_EQ(Countries[12].AgencyStationType, 5);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Stations[1].Strength[c], StationTypes[5].MaxStrength[c]);
        EXPECT_EQ(Stations[1].TypeStrength[c], StationTypes[5].MaxStrength[c]);
    }
    EXPECT_EQ(Stations[1].UnitSlots[1], StationUnitSlot{});
    EXPECT_EQ(Countries[9].AgencyStationType, 0);
    // Without a station there, newSlot false takes the first free slot.
    EXPECT_EQ(PlaceStation(20, 1, false), 2);

    RemoveStation(1);
    EXPECT_EQ(Stations[1].Type, 0);
    EXPECT_EQ(Stations[1].Country, 0);
    EXPECT_EQ(Countries[12].AgencyStationSlot, 0);
    EXPECT_EQ(Countries[12].AgencyStationType, 0);
    // The freed slot 1 is taken again, ahead of the unused slot 3.
    EXPECT_EQ(PlaceStation(30, 3, true), 1);
}

TEST_F(AgencyRulesTest, TheThirtyFirstStationIsRefused) {
    // Station s goes to country s, so every slot is taken while countries 31 and 32 still have
    // none; the refusals below are due to the full table.
    for (int s = 1; s <= MaxStations; ++s) ASSERT_EQ(PlaceStation(static_cast<u8>(s), 1, true), s);
    const auto stations = Stations;
    EXPECT_EQ(PlaceStation(31, 4, true), 0);
    EXPECT_EQ(PlaceStation(32, 4, false), 0);
    EXPECT_EQ(Stations, stations);
    EXPECT_EQ(Countries[31].AgencyStationType, 0);
    EXPECT_EQ(PlaceStation(33, 0, true), 0);
    EXPECT_EQ(PlaceStation(33, 6, true), 0);
}

TEST_F(AgencyRulesTest, NoStationIsPlacedOutsideTheCountries) {
    const auto stations = Stations;
    EXPECT_EQ(PlaceStation(0, 2, true), 0);
    EXPECT_EQ(PlaceStation(151, 2, true), 0);
    EXPECT_EQ(Stations, stations);
    EXPECT_FALSE(IsTierAllowedInCountry(93, 0));
    EXPECT_FALSE(IsTierAllowedInCountry(93, 201));
    // The exemption of civilians holds even for a country number out of range, where the fighter
    // is refused.
    EXPECT_TRUE(IsTierAllowedInCountry(435, 201));
}

TEST_F(AgencyRulesTest, ProfitCountsCashCargoUnitsAndStations) {
    GameState.Cash = 1000000;
    AddAgencyUnit(Lieutenant, OwnCharacterMode, 0);
    AddAgencyUnit(Wolf, 0, 0);
    PlaceStation(40, 2, true);
    // Row 0 is no cargo row: its Number holds how many rows are in use, and the goods start at row
    // 1.
    CargoHold[0].Number = 2;
    CargoHold[1].Price = 5000;
    CargoHold[1].Quantity = 3;
    CargoHold[2].Price = 700;
    CargoHold[2].Quantity = 10;
    // The starting capital equals cash, vehicle and station together, so those cancel out and only
    // the cargo is left: 3 * 5000 + 10 * 700 = 22000. The own character is not in this sum and
    // must add nothing.
    GameState.InitialCapital =
        1000000 + static_cast<i32>(UnitCatalogue[Wolf].Price) + ComputeStationPrice(40, 2, false);
    EXPECT_EQ(ComputeProfit(), 15000 + 7000);
    // Rows past the count do not count.
    CargoHold[3] = CargoHold[1];
    EXPECT_EQ(ComputeProfit(), 22000);
}

TEST_F(AgencyRulesTest, ProfitIsHeldInTheThirtyTwoBitRange) {
    GameState.Cash = std::numeric_limits<i32>::max();
    for (int s = 1; s <= 5; ++s) PlaceStation(static_cast<u8>(s), 5, true);
    // The result is expected to stop at the limit and not wrap round to a negative number.
    EXPECT_EQ(ComputeProfit(), std::numeric_limits<i32>::max());
    GameState.Cash = std::numeric_limits<i32>::min();
    ResetCargoHold();
    GameState.InitialCapital = 1000;
    EXPECT_EQ(ComputeProfit(), std::numeric_limits<i32>::min());
}
