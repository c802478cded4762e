/*
 * Checks which units are sold when a battle leaves the agency over its limits. Each test sets up
 * units and limits, calls EnforceCapacityAfterBattle once per situation, then reads the slots, the
 * balances and the messages held by the observer. The observer is registered after the base set-up
 * and cleared before the base tear-down, so the global pointer never outlives it.
 */
#include "combat/forced_sales.h"

#include "combat_fixture.h"
#include "recording_observer.h"

namespace {

class ForcedSalesTest : public CombatTest {
  protected:
    RecordingObserver shown;
    void SetUp() override {
        CombatTest::SetUp();
        SetBattleObserver(&shown);
        CombatSetup.Place = 20;
    }
    void TearDown() override {
        SetBattleObserver(nullptr);
        CombatTest::TearDown();
    }
};

TEST_F(ForcedSalesTest, ForcedSalesTakeTheUnitsWonInBattleFirst) {
    DefineType(53, 5, 1, {0, 0, 1, 1, 0}, 90, 30000);
    Own(2, TestFighter); // gives no cargo back: never sold for space
    Own(4, 53);
    Own(5, 53);
    Own(7, 53);
    AgencyUnits[5].JoinedInBattle = 1;
    AgencyUnits[7].JoinedInBattle = 1;
    GameState.FreeCargo = -150;
    GameState.Cash = 0;
    EnforceCapacityAfterBattle();
    EXPECT_EQ(AgencyUnits[5].TypeNumber, 0);
    EXPECT_EQ(AgencyUnits[7].TypeNumber, 0);
    EXPECT_EQ(AgencyUnits[4].TypeNumber, 53);
    // Each sale frees 90: -150 becomes -60, still short, then 30. That is enough, so the unit in
    // slot 4, owned before the battle, stays. Cash gets 30000 twice.
    EXPECT_EQ(GameState.FreeCargo, 30);
    EXPECT_EQ(GameState.Cash, 60000);
    EXPECT_EQ(shown.messages.size(), 2u);
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) EXPECT_EQ(AgencyUnits[slot].JoinedInBattle, 0);

    // Only units whose sale frees space go; then the sales stop.
    AgencyUnits[4] = AgencyUnit{};
    GameState.FreeCargo = -5000;
    EnforceCapacityAfterBattle();
    EXPECT_EQ(AgencyUnits[2].TypeNumber, TestFighter);
    EXPECT_EQ(GameState.FreeCargo, -5000);
}

TEST_F(ForcedSalesTest, AStationKeepsNoMoreUnitsThanItHolds) {
    CombatSetup.StationBattle = 1;
    Countries[20].AgencyStationType = 1; // a Cell holds two
    for (int slot = 1; slot <= 4; ++slot) Own(slot, TestSoldier, 20);
    Own(9, TestSoldier); // the escort is not touched
    EnforceCapacityAfterBattle();
    int left = 0;
    // The sum counts occupied slots, so the test does not fix which two of the four are sold.
    for (int slot = 1; slot <= 4; ++slot) left += AgencyUnits[slot].TypeNumber != 0;
    EXPECT_EQ(left, 2);
    EXPECT_EQ(AgencyUnits[9].TypeNumber, TestSoldier);
    ASSERT_EQ(shown.messages.size(), 2u);
    EXPECT_NE(shown.messages[0].find("in Land 20 Cell"), std::string::npos);
}

} // namespace
