/*
 * Drives the state behind the station screen without opening a window. Tests place units in the
 * agency's table, and FillStationScreen sorts them into escort and station cards. A move takes the
 * card named by SelectedEscortSlot or SelectedStationSlot, checks it, and then changes the unit's
 * StationCountry, the free cargo and the cards together. Cards hold unit slot numbers, so the
 * number of a card and the slot of its unit often differ. A StationCountry of 0 means the escort.
 */
#include "campaign/station_screen_rules.h"

#include "campaign_world_fixture.h"
#include "core/unit_categories.h"
#include "station_test_units.h"

namespace {

constexpr u8 Here = 12, Elsewhere = 40;

class StationScreenTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        // The units live in a global table, so those of an earlier test would otherwise turn up as
        // extra cards.
        ResetAgencyUnits();
        GameState.CurrentCountry = Here;
        GameState.FreeCargo = 5000;
        // Types are looked up by category and subcategory, so the tests depend on no catalogue
        // number; a lookup that finds nothing records a failure and returns 0.
        soldier = FirstTypeOf(5, 5);
        tank = FirstTypeOf(2, 6);
        attackHelicopter = FirstTypeOf(3, 4);
        fighter = FirstTypeOf(3, 5);
        cargoPlane = FirstTypeOf(3, 2);
    }
    // The station screen of a station of the type here.
    void Open(u8 type) {
        // The station has to stand before the fill, which reads its slot and type into the state.
        PutStation(Here, type);
        FillStationScreen(screen, Here);
    }
    i32 Weight(u16 type) const { return static_cast<i32>(UnitCatalogue[type].Weight); }

    StationScreenState screen;
    u16 soldier = 0, tank = 0, attackHelicopter = 0, fighter = 0, cargoPlane = 0;
};

} // namespace

TEST_F(StationScreenTest, ListsTheEscortAndTheStationWithoutCharacterOrCargoPlanes) {
    PutUnit(0, soldier, 0); // the agency's own character
    PutUnit(2, cargoPlane, 0);
    PutUnit(3, soldier, Here);
    PutUnit(4, tank, 0);
    PutUnit(6, soldier, Elsewhere);
    PutUnit(7, fighter, 0);
    PutUnit(9, cargoPlane, Here);
    // This station is placed before the one here and takes slot 1, which is why the screen reports
    // slot 2.
    PutStation(Elsewhere, 1);
    Open(3);

    EXPECT_EQ(screen.StationSlot, 2);
    EXPECT_EQ(screen.StationType, 3);
    EXPECT_EQ(screen.TypeName, "Building");
    EXPECT_EQ(screen.Capacity, 6);
    // Cards are packed: units 4 and 7 become escort cards 1 and 2 and unit 3 becomes station card
    // 1. Slot 0, the cargo planes in 2 and 9 and the unit stationed elsewhere get no card.
    EXPECT_EQ(screen.EscortSlots[1].unit, 4);
    EXPECT_EQ(screen.EscortSlots[2].unit, 7);
    EXPECT_EQ(screen.EscortSlots[3].unit, 0);
    EXPECT_EQ(screen.StationSlots[1].unit, 3);
    EXPECT_EQ(screen.StationSlots[2].unit, 0);
    // Rows of two cards, 84 pixels apart, 5 from the edges.
    EXPECT_EQ(screen.EscortSlots[1].x, 5);
    EXPECT_EQ(screen.EscortSlots[2].x, 89);
    EXPECT_EQ(screen.EscortSlots[3].y, 89);
    // Card 12 ends the sixth row, so five rows lie above it and its y is 425.
    EXPECT_EQ(screen.StationSlots[12].y, 5 * 84 + 5);
}

TEST_F(StationScreenTest, UnitsBeyondTheListsAreLeftOut) {
    for (int slot = 1; slot <= 60; ++slot) PutUnit(slot, soldier, 0);
    for (int slot = 61; slot <= 75; ++slot) PutUnit(slot, soldier, Here);
    Open(5);
    // The escort shows 50 cards and the station 12. Station units start at slot 61, so card 12
    // shows unit 72 and units 73 to 75 get no card.
    EXPECT_EQ(screen.EscortSlots[50].unit, 50);
    EXPECT_EQ(screen.StationSlots[12].unit, 72);
}

TEST_F(StationScreenTest, StationTypesRefuseArmyAndAirUnitsByTheirRules) {
    struct Case {
        u8 type;
        const char* name;
        bool soldierFits, tankFits, helicopterFits;
    };
    const Case cases[] = {{1, "Cell", true, false, false},
                          {2, "House", true, true, false},
                          {3, "Building", true, true, false},
                          {4, "Complex", true, true, true},
                          {5, "Base", true, true, true}};
    for (const Case& c : cases) {
        ResetCargoHold();
        // Each case puts a new station into the same country, so the station count and the
        // country's type are cleared first.
        stations = 0;
        Countries[Here].AgencyStationType = 0;
        ResetAgencyUnits();
        PutUnit(1, soldier, 0);
        PutUnit(2, tank, 0);
        PutUnit(3, attackHelicopter, 0);
        Open(c.type);
        const std::pair<u8, bool> moves[] = {{3, c.helicopterFits}, {2, c.tankFits}, {1, c.soldierFits}};
        for (auto [slot, fits] : moves) {
            // Units 1 to 3 fill the escort without a gap, so card number and unit slot agree here
            // and one variable serves as both.
            screen.SelectedEscortSlot = slot;
            const TransferResult result = MoveUnitToStation(screen);
            EXPECT_EQ(result.Moved, fits) << c.name << " slot " << int(slot);
            EXPECT_EQ(AgencyUnits[slot].StationCountry, fits ? Here : 0) << c.name;
            if (fits) continue;
            // The soldier fits every station type, so a refusal outside slot 3 is the tank's and
            // must say Army.
            const std::string kind = slot == 3 ? "Air" : "Army";
            EXPECT_EQ(result.Refusal, "You can`t have " + kind + " unit in " + c.name);
            EXPECT_EQ(screen.EscortSlots[slot].unit, slot);
        }
    }
}

TEST_F(StationScreenTest, AFullCellRefusesAThirdUnit) {
    PutUnit(1, soldier, Here);
    PutUnit(2, soldier, Here);
    PutUnit(3, soldier, 0);
    Open(1);
    // A Cell accepts soldiers by kind, so this refusal can only come from the count: two are
    // already inside.
    screen.SelectedEscortSlot = 1;
    const TransferResult result = MoveUnitToStation(screen);
    EXPECT_FALSE(result.Moved);
    EXPECT_EQ(result.Refusal, "Maximum capacity for Cellis 2");
    EXPECT_EQ(AgencyUnits[3].StationCountry, 0);
    EXPECT_EQ(GameState.FreeCargo, 5000);
}

TEST_F(StationScreenTest, MovesCarryTheUnitsWeightAndClearTheSelection) {
    PutUnit(1, soldier, 0);
    PutUnit(2, attackHelicopter, 0);
    PutUnit(3, fighter, 0);
    Open(5);

    screen.SelectedEscortSlot = 1;
    ASSERT_TRUE(MoveUnitToStation(screen).Moved);
    // A unit in the escort takes up cargo room. Leaving it at the station gives its weight back,
    // so free cargo may rise above the 5000 the test began with.
    EXPECT_EQ(GameState.FreeCargo, 5000 + Weight(soldier));
    EXPECT_EQ(screen.SelectedEscortSlot, 0);
    EXPECT_EQ(screen.EscortSlots[1].unit, 0);
    EXPECT_EQ(screen.StationSlots[1].unit, 1);

    // Card 1 stays empty after the first move and the other cards keep their places, so the
    // helicopter is still at card 2.
    screen.SelectedEscortSlot = 2;
    ASSERT_TRUE(MoveUnitToStation(screen).Moved);
    EXPECT_EQ(GameState.FreeCargo, 5000 + Weight(soldier) + Weight(attackHelicopter));

    screen.SelectedEscortSlot = 3;
    ASSERT_TRUE(MoveUnitToStation(screen).Moved);
    // A fighter takes no cargo room, so the sum does not change when it leaves the escort.
    EXPECT_EQ(GameState.FreeCargo, 5000 + Weight(soldier) + Weight(attackHelicopter));
    EXPECT_EQ(screen.StationSlots[3].unit, 3);

    // Back to the escort: the fighter needs no room, the soldier takes its weight, into the first free slot.
    GameState.FreeCargo = 0;
    screen.SelectedStationSlot = 3;
    ASSERT_TRUE(MoveUnitToEscort(screen).Moved);
    EXPECT_EQ(AgencyUnits[3].StationCountry, 0);
    // All three escort cards are empty by now, so the fighter, once card 3, comes back as card 1.
    EXPECT_EQ(screen.EscortSlots[1].unit, 3);
    EXPECT_EQ(screen.SelectedStationSlot, 0);
    EXPECT_EQ(GameState.FreeCargo, 0);

    screen.SelectedStationSlot = 1;
    const TransferResult refused = MoveUnitToEscort(screen);
    EXPECT_FALSE(refused.Moved);
    EXPECT_EQ(refused.Refusal, "No free cargo space");
    EXPECT_EQ(AgencyUnits[1].StationCountry, Here);
    EXPECT_EQ(screen.StationSlots[1].unit, 1);

    GameState.FreeCargo = Weight(soldier);
    // The refused try left card 1 selected, so the same call succeeds once free cargo equals the
    // soldier's weight exactly.
    ASSERT_TRUE(MoveUnitToEscort(screen).Moved);
    EXPECT_EQ(GameState.FreeCargo, 0);
    EXPECT_EQ(screen.EscortSlots[2].unit, 1);
}

TEST_F(StationScreenTest, AFullEscortTakesNoUnitBack) {
    for (int slot = 1; slot <= 50; ++slot) PutUnit(slot, fighter, 0);
    PutUnit(51, soldier, Here);
    Open(5);
    screen.SelectedStationSlot = 1;
    const TransferResult result = MoveUnitToEscort(screen);
    // The 50 fighters occupy every escort card; the text names the missing place in the escort,
    // not missing cargo space.
    EXPECT_EQ(result.Refusal, "THERE IS NO ROOM FOR UNIT IN ESCORT");
    EXPECT_EQ(AgencyUnits[51].StationCountry, Here);
}

TEST_F(StationScreenTest, AnEmptySelectionMovesNothing) {
    Open(5);
    screen.SelectedEscortSlot = 1;
    const TransferResult toStation = MoveUnitToStation(screen);
    EXPECT_FALSE(toStation.Moved);
    // With no unit on the selected card the move fails without a text, so a caller must read Moved
    // and not take an empty Refusal for success.
    EXPECT_TRUE(toStation.Refusal.empty());
    screen.SelectedEscortSlot = 0;
    screen.SelectedStationSlot = 4;
    EXPECT_FALSE(MoveUnitToEscort(screen).Moved);
    EXPECT_EQ(GameState.FreeCargo, 5000);
}

TEST_F(StationScreenTest, ClicksHitOnlySlotsWithTheirUnits) {
    PutUnit(1, soldier, 0);
    PutUnit(2, soldier, 0);
    PutUnit(3, soldier, Here);
    Open(2);
    // Cards begin at x 5 and x 89, so 78 still hits the first, 80 falls between them and 100 hits
    // the second.
    EXPECT_EQ(HitEscortSlot(screen, 5, 5), 1);
    EXPECT_EQ(HitEscortSlot(screen, 78, 78), 1);
    EXPECT_EQ(HitEscortSlot(screen, 80, 40), 0); // the gap between the cards
    EXPECT_EQ(HitEscortSlot(screen, 100, 40), 2);
    EXPECT_EQ(HitEscortSlot(screen, 40, 100), 0); // an empty slot
    EXPECT_EQ(HitStationSlot(screen, 40, 40), 1);
    // Only one unit is stationed here, so the place of station card 2 is empty and gives 0.
    EXPECT_EQ(HitStationSlot(screen, 100, 40), 0);
}

TEST_F(StationScreenTest, TheEscortScrollsDownOnlyWithMoreThanEightUnits) {
    for (int slot = 1; slot <= 8; ++slot) PutUnit(slot, soldier, 0);
    Open(1);
    EXPECT_FALSE(CanScrollEscortDown(screen));
    EXPECT_FALSE(CanScrollEscortUp(screen));
    PutUnit(9, soldier, 0);
    // The state is a snapshot: the ninth unit has no card until the screen is filled again.
    FillStationScreen(screen, Here);
    ASSERT_TRUE(CanScrollEscortDown(screen));
    // Four rows of two cards are in view. Nine units make a fifth row, so a single step down
    // reaches the end.
    screen.EscortScrollRow = 1;
    EXPECT_FALSE(CanScrollEscortDown(screen));
    EXPECT_TRUE(CanScrollEscortUp(screen));

    ResetAgencyUnits();
    FillStationScreen(screen, Here);
    // With no unit at all the result is 1, not 0, so callers cannot use it to tell an empty escort
    // from one with a single unit.
    EXPECT_EQ(HighestFilledEscortSlot(screen), 1);
    EXPECT_FALSE(CanScrollEscortDown(screen));
}
