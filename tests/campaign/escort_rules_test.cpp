/*
 * Checks the rules behind the escort screen: which units it lists, how the two-column grid scrolls
 * and answers clicks, and what repair and sale do to cash, units and cargo space. Tests put units
 * into the agency's slots, then BuildEscortCandidates turns them into numbered entries, so it must
 * run after the units are added. Entry numbers and unit slots differ; an entry leads to its unit
 * through its Slot. Scroll row and selection are shared globals.
 */
#include "campaign/escort_rules.h"
#include "campaign_world_fixture.h"
#include "core/agency_units.h"
#include "core/unit_type.h"

namespace {
constexpr u16 F16A = 93, Boeing737 = 180;

// The first tank of the catalogue.
u16 FirstTank() {
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Category == 2 && UnitCatalogue[n].Subcategory == 6) return static_cast<u16>(n);
    // 0 stands for no match. SetUp asserts against it, so no test goes on to overwrite catalogue
    // entry 0.
    return 0;
}

class EscortRulesTest : public CampaignWorldTest {
  protected:
    void SetUp() override {
        CampaignWorldTest::SetUp();
        ResetAgencyUnits();
        GameState.MaxCargo = 0;
        GameState.FreeCargo = 0;
        EscortScrollRow = 0;
        EscortSelectedRow = 0;
        EscortSelectedUnit = 0;
        Tank = FirstTank();
        ASSERT_NE(Tank, 0);
    }
    static void Escort(int count, u16 type = F16A) {
        for (int k = 0; k < count; ++k) AddAgencyUnit(type, 0, 0);
    }
    // A unit of a type given these catalogue strengths and price, at these strengths.
    u8 Damaged(const Strengths& catalogue, const Strengths& current, u32 price) {
        // The catalogue entry is changed before the unit is added and the unit's own strengths are
        // set afterwards, so the damage does not depend on what adding a unit fills in.
        UnitCatalogue[Tank].Strength = catalogue;
        UnitCatalogue[Tank].Price = price;
        const u8 slot = AddAgencyUnit(Tank, 0, 0);
        AgencyUnits[slot].Strength = current;
        return slot;
    }
    static Strengths Of(u8 convert, u8 legal, u8 army, u8 urban, u8 air) {
        Strengths s;
        s[1] = convert, s[2] = legal, s[3] = army, s[4] = urban, s[5] = air;
        return s;
    }

    u16 Tank = 0;
};
} // namespace

TEST_F(EscortRulesTest, EscortListTakesTheTravellingUnitsInSlotOrder) {
    // The own character stays out of the list, and so does the unit at station 7, whose slot
    // leaves a gap: slots 1, 2 and 4 become entries 1, 2 and 3.
    AddAgencyUnit(1, OwnCharacterMode, 0);
    Escort(2);
    AddAgencyUnit(F16A, 0, 7); // at a station
    Escort(1, Boeing737);
    EscortSlots[200] = {F16A, 9}; // left over from an earlier opening
    BuildEscortCandidates();
    EXPECT_EQ(EscortEntryCount, 3);
    EXPECT_EQ(EscortSlots[1].Slot, 1);
    EXPECT_EQ(EscortSlots[2].Slot, 2);
    EXPECT_EQ(EscortSlots[3].Slot, 4);
    EXPECT_EQ(EscortSlots[3].TypeNumber, Boeing737);
    EXPECT_TRUE(EscortEntryEmpty(4));
    EXPECT_TRUE(EscortEntryEmpty(200));
    // The type number is still set, so here the slot number 240 alone makes the entry count as
    // empty.
    EscortSlots[2].Slot = 240;
    EXPECT_TRUE(EscortEntryEmpty(2));
}

TEST_F(EscortRulesTest, GridScrollsOnlyWhileRowsLieBelowTheView) {
    struct Case {
        int units, scrolls;
    };
    // Five rows of two show ten entries. 11 or 12 units need a sixth row and so one scroll; 13
    // need a seventh row and two.
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{11, 1}, Case{12, 1}, Case{13, 2}}) {
        ResetAgencyUnits();
        Escort(c.units);
        BuildEscortCandidates();
        EscortScrollRow = 0;
        EXPECT_FALSE(CanScrollEscortUp());
        int scrolls = 0;
        while (CanScrollEscortDown()) ++EscortScrollRow, ++scrolls;
        EXPECT_EQ(scrolls, c.scrolls) << c.units;
        EXPECT_EQ(CanScrollEscortUp(), c.scrolls > 0);
    }
    // With 11 units scrolled once, the bottom row holds entry 11 alone on the left.
    ResetAgencyUnits();
    Escort(11);
    BuildEscortCandidates();
    EscortScrollRow = 1;
    EXPECT_EQ(EscortEntryAtPosition(9), 11);
    EXPECT_FALSE(EscortEntryEmpty(EscortEntryAtPosition(9)));
    EXPECT_TRUE(EscortEntryEmpty(EscortEntryAtPosition(10)));
    EXPECT_EQ(EscortSlotCell(11).Column, 1);
    EXPECT_EQ(EscortSlotCell(11).VisibleRow, 5);
    EXPECT_EQ(EscortSlotCell(12).Column, 2);
    // This Y does not follow the scroll: entry 11 is in row 6 of the list, 10 + 5 * 104 = 530, and
    // entry 1 still gives 10.
    EXPECT_EQ(EscortRowY(11), 530);
    EXPECT_EQ(EscortRowY(1), 10);
}

TEST_F(EscortRulesTest, ClicksPickTheEntryUnderThemCountingRowsFromTheGridTop) {
    Escort(14);
    BuildEscortCandidates();
    struct Case {
        int x, y, entry;
    };
    // The columns take x from 17 to 112 and from 113 to 209. The y values fit rows of 104 pixels
    // starting at 17: 121 opens row 2 and 537 opens row 6.
    for (const Case c :
         {Case{17, 30, 1}, Case{112, 30, 1}, Case{113, 30, 2}, Case{209, 30, 2}, Case{16, 30, 0},
          Case{210, 30, 0}, Case{40, 120, 1}, Case{40, 121, 3}, Case{40, 537, 11}, Case{150, 546, 12}})
        EXPECT_EQ(EscortEntryAtPoint(c.x, c.y), c.entry) << c.x << "," << c.y;
    EscortScrollRow = 1;
    EXPECT_EQ(EscortEntryAtPoint(40, 540), 13);
    EXPECT_EQ(EscortEntryAtPoint(150, 540), 14);
    EXPECT_EQ(EscortEntryAtPoint(40, 30), 3);
    // Emptying an entry leaves a hole; later entries do not move up.
    EmptyEscortEntry(3);
    EXPECT_EQ(EscortEntryAtPoint(40, 30), 0);
    EXPECT_EQ(EscortEntryCount, 14); // the count stays
    SelectEscortEntry(4);
    EXPECT_EQ(EscortSelectedRow, 4);
    EXPECT_EQ(EscortSelectedUnit, EscortSlots[4].Slot);
}

TEST_F(EscortRulesTest, RepairCostIsTheShortfallsShareOfThePrice) {
    struct Case {
        Strengths catalogue, current;
        u32 price;
        i32 cost;
    };
    // The first case lacks 3 of 10 points: 25000 * 3 / 10 = 7500. Exact halves go to the even
    // number, 12345.5 to 12346 and 12344.5 to 12344. A catalogue sum of zero costs nothing instead
    // of dividing by zero.
    for (const Case& c : {Case{Of(4, 0, 6, 0, 0), Of(4, 0, 3, 0, 0), 25000, 7500},
                          Case{Of(0, 0, 1, 1, 0), Of(0, 0, 1, 0, 0), 24691, 12346},
                          Case{Of(0, 0, 1, 1, 0), Of(0, 0, 0, 1, 0), 24689, 12344},
                          Case{Of(0, 0, 5, 5, 5), Of(0, 0, 5, 5, 5), 90000, 0},
                          Case{Of(0, 0, 0, 0, 0), Of(0, 0, 0, 0, 0), 90000, 0}}) {
        ResetAgencyUnits();
        const u8 slot = Damaged(c.catalogue, c.current, c.price);
        EXPECT_EQ(RepairCost(slot), c.cost) << c.price;
        EXPECT_EQ(NeedsRepair(slot), c.cost > 0) << c.price;
    }
}

TEST_F(EscortRulesTest, RepairTakesExactlyTheCashOnHandButNoMore) {
    const u8 slot = Damaged(Of(4, 0, 6, 0, 0), Of(4, 0, 3, 0, 0), 25000);
    GameState.Cash = 7499;
    EXPECT_FALSE(RepairEscortUnit(slot));
    EXPECT_EQ(GameState.Cash, 7499);
    EXPECT_EQ(AgencyUnits[slot].Strength[3], 3);
    GameState.Cash = 7500;
    EXPECT_TRUE(RepairEscortUnit(slot));
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(AgencyUnits[slot].Strength, UnitCatalogue[Tank].Strength);
    EXPECT_FALSE(NeedsRepair(slot));
}

TEST_F(EscortRulesTest, SaleFetchesSeventyPercentRounded) {
    UnitCatalogue[Tank].Price = 10001;
    EXPECT_EQ(EscortSalePrice(Tank), 7001);
    UnitCatalogue[Tank].Price = 25000;
    EXPECT_EQ(EscortSalePrice(Tank), 17500);
}

TEST_F(EscortRulesTest, TheLastCargoPlaneAndAnOverloadRefuseTheSale) {
    const u8 capacity = UnitCatalogue[Boeing737].Capacity;
    ASSERT_GT(capacity, 0);
    const u8 plane = AddAgencyUnit(Boeing737, 0, 0);
    const u8 fighter = AddAgencyUnit(F16A, 0, 0);
    EXPECT_EQ(EscortSaleRefusal(plane), 16);
    EXPECT_EQ(EscortSaleRefusal(fighter), 0);
    AddAgencyUnit(Boeing737, 0, 7); // a second plane at a station
    EXPECT_EQ(CargoPlaneCount(), 2);
    // Selling the plane takes away capacity * 1000 of cargo space, so that much must be free: one
    // less gives 15, the exact amount passes.
    GameState.FreeCargo = capacity * 1000 - 1;
    EXPECT_EQ(EscortSaleRefusal(plane), 15);
    GameState.FreeCargo = capacity * 1000;
    EXPECT_EQ(EscortSaleRefusal(plane), 0);
}

TEST_F(EscortRulesTest, SaleCreditsTheCashAndFreesTheUnit) {
    Escort(1, Boeing737);
    Escort(1, Boeing737);
    BuildEscortCandidates();
    const i32 maxCargo = GameState.MaxCargo;
    SelectEscortEntry(2);
    GameState.Cash = 100;
    // The sale credits the price it is handed; it does not work out its own.
    SellSelectedEscortUnit(5000);
    EXPECT_EQ(GameState.Cash, 5100);
    EXPECT_EQ(EscortSelectedRow, 0);
    EXPECT_EQ(EscortSelectedUnit, 0);
    EXPECT_EQ(AgencyUnits[2].TypeNumber, 0);
    EXPECT_EQ(GameState.MaxCargo, maxCargo - UnitCatalogue[Boeing737].Capacity * 1000);
}
