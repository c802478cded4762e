#include "combat/encounter_decline.h"

#include "combat_fixture.h"

namespace {

using DeclineTest = CombatTest;

TEST_F(DeclineTest, ADeclineIsPaidOnce) {
    CombatSetup.Event = 21;
    CombatSetup.DemandAmount = 9000;
    GameState.Cash = 5000;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    ApplyEncounterDeclined();
    EXPECT_EQ(GameState.Cash, -4000);
    EXPECT_EQ(CombatSetup.BattleResult, BattleDeclined);
    EXPECT_EQ(GameState.EncounterOutcome, 0);

    // Running from a sanctions zone turns the flight back.
    CombatSetup.Event = 52;
    DeclineApplied = false;
    ApplyEncounterDeclined();
    EXPECT_EQ(GameState.EncounterOutcome, 100);
    EXPECT_EQ(GameState.Cash, -4000);
}

} // namespace
