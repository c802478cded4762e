/*
 * Calls the aftermath of an encounter directly, without fighting a battle, and checks what it does
 * to the world. Win fills in the combat setup and reports a victory, while the defeat test makes
 * the call itself. Results are read from the global game state, and messages and codes from the
 * recording observer. The battle takes place in country 20 throughout.
 */
#include "combat/encounter_aftermath.h"

#include "combat_fixture.h"
#include "recording_observer.h"

namespace {

class AftermathTest : public CombatTest {
  protected:
    RecordingObserver shown;
    void SetUp() override {
        CombatTest::SetUp();
        // The observer is a member of this fixture, so TearDown has to unregister it before it is
        // destroyed.
        SetBattleObserver(&shown);
        GameState.CurrentCountry = 20;
        CombatSetup.Place = 20;
        AgencyUnits[0].TypeNumber = TestCharacter;
    }
    void TearDown() override {
        SetBattleObserver(nullptr);
        CombatTest::TearDown();
    }
    void Win(u8 category, u8 code, u16 event) {
        CombatSetup.CombatCategory = category;
        CombatSetup.EncounterCode = code;
        CombatSetup.Event = event;
        EncounterAftermath(AftermathBattleEnded, BattleWon);
    }
};

TEST_F(AftermathTest, ARobbedBankPaysAndTheCountryTurnsHostile) {
    Countries[20].Attitude = -50;
    CombatSetup.DemandAmount = 450000;
    GameState.Cash = 1000;
    Win(4, 42, 42);
    EXPECT_EQ(Countries[20].Attitude, -100);
    EXPECT_EQ(GameState.EncounterOutcome, 101);
    // The demanded 450000 is added to the 1000 already there.
    EXPECT_EQ(GameState.Cash, 451000);
    // Entry 0 of the log holds the number of entries, and the entry written for this battle
    // follows it with the category and the place.
    EXPECT_EQ(BattleStatsLog[0].Value, 1);
    EXPECT_EQ(BattleStatsLog[1], (BattleStatsEntry{4, 20}));
    ASSERT_EQ(shown.messages.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this checks the
    // beginning of the message and leaves the amount open.
    EXPECT_EQ(shown.messages[0].rfind("You`ve robbed the bank for ", 0), 0u);
}

TEST_F(AftermathTest, EspionageStealsADocumentOrSellsWhatDoesNotFit) {
    Countries[20].Level = 1; // documents of subcategories 2 and 3
    UnitCatalogue[TestDocument].Weight = 10;
    GameState.FreeCargo = 500;
    Win(4, 47, 47);
    // Entry 0 of the hold counts the items in it, so the stolen document lands in entry 1. Its
    // weight of 10 leaves 490 of the 500 free.
    ASSERT_EQ(CargoHold[0].Number, 1);
    EXPECT_EQ(CargoHold[1].Number, TestDocument);
    EXPECT_EQ(CargoHold[1].Quantity, 1);
    // The role marks the document as taken, which is why the second theft below finds nothing.
    EXPECT_EQ(UnitCatalogue[TestDocument].Role, RoleOwned);
    EXPECT_EQ(GameState.FreeCargo, 490);
    EXPECT_EQ(GameState.EncounterOutcome, 101);
    EXPECT_EQ(Countries[20].Attitude, -70);

    // Nothing left to steal: no item, but the country still remembers.
    shown.messages.clear();
    GameState.EncounterOutcome = 0;
    Win(4, 47, 47);
    EXPECT_EQ(CargoHold[0].Number, 1);
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(GameState.EncounterOutcome, 101);
    // The second theft takes just 30 more from -70, as the attitude stops at -100.
    EXPECT_EQ(Countries[20].Attitude, -100);

    // A document too heavy for the hold is sold at its price.
    UnitCatalogue[TestDocument].Role = 0;
    // The role was cleared above so that the document can be stolen again. A weight of 41000
    // cannot fit into the 490 that are free.
    UnitCatalogue[TestDocument].Weight = 41000;
    GameState.Cash = 0;
    Win(4, 47, 47);
    EXPECT_EQ(GameState.Cash, 550000);
    EXPECT_EQ(CargoHold[0].Number, 1);
    ASSERT_EQ(shown.messages.size(), 2u);
    EXPECT_EQ(shown.messages[1], "Not enough free cargo space");
}

TEST_F(AftermathTest, ACoupGivesABaseAndThreeUnits) {
    DefineType(50, 2, 5, {0, 0, 8, 6, 0});
    DefineType(51, 3, 4, {0, 0, 6, 7, 3}, 5000);
    DefineType(52, 5, 5, {0, 0, 2, 2, 0});
    for (u16 t : {50, 51, 52}) UnitCatalogue[t].Origin = 1;
    Countries[1].Level = 3;
    // A Base stands already: it stays, and the units join it.
    Stations[2].Country = 20;
    Stations[2].Type = 5;
    // The station names its country and the country names its station slot. Both sides are set, so
    // that the Base is found from either one.
    Countries[20].AgencyStationSlot = 2;
    Countries[20].AgencyStationType = 5;
    Win(3, 37, 37);
    int atBase = 0;
    // The comparison adds 1 for each unit stationed in country 20.
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) atBase += AgencyUnits[slot].StationCountry == 20;
    EXPECT_EQ(atBase, 3);
    EXPECT_EQ(Stations[2].Type, 5);
    EXPECT_EQ(Countries[20].Attitude, 70);
}

TEST_F(AftermathTest, ACoupWithEveryStationSlotTakenAddsNothing) {
    DefineType(52, 5, 5, {0, 0, 2, 2, 0});
    for (int slot = 1; slot <= MaxStations; ++slot) {
        // The stations stand in countries from 41 upwards, so none of them is in country 20 and no
        // slot is free for a new Base.
        Stations[slot].Country = static_cast<u8>(slot + 40);
        Stations[slot].Type = 1;
    }
    Win(3, 37, 37);
    // Without a Base the units have nowhere to go, so not even a part of the reward may appear.
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) EXPECT_EQ(AgencyUnits[slot].TypeNumber, 0);
    EXPECT_EQ(Countries[20].AgencyStationType, 0);
    ASSERT_EQ(shown.messages.size(), 2u);
    EXPECT_EQ(shown.messages[1], "No free station slot: no Base was established in Land 20");
}

TEST_F(AftermathTest, DefeatsLoseTheMissionOrTheStation) {
    GameState.TutorialActive = 1;
    EncounterAftermath(AftermathBattleEnded, BattleLost);
    // Losing in the tutorial leaves the mission undecided, whereas the same defeat outside it sets
    // the result to 255.
    EXPECT_EQ(GameState.MissionResult, 0);
    EXPECT_EQ(shown.codes, (std::vector<i32>{201}));
    GameState.TutorialActive = 0;
    EncounterAftermath(AftermathBattleEnded, BattleLost);
    EXPECT_EQ(GameState.MissionResult, 255);

    // Drops the codes of the first two defeats, so that the comparison below sees the station's
    // loss alone.
    shown.codes.clear();
    CombatSetup.StationBattle = 1;
    CombatSetup.StationSlot = 3;
    Stations[3].Country = 20;
    Stations[3].Type = 4;
    Countries[20].AgencyStationSlot = 3;
    Countries[20].AgencyStationType = 4;
    EncounterAftermath(AftermathBattleEnded, BattleLost);
    EXPECT_EQ(shown.codes, (std::vector<i32>{202}));
    // The country and the station type are kept as message parameters, because the station's own
    // record is cleared by the same call.
    EXPECT_EQ(GameState.MessageParam1, 20);
    EXPECT_EQ(GameState.MessageParam2, 4);
    EXPECT_EQ(Stations[3].Type, 0);
    EXPECT_EQ(Countries[20].AgencyStationType, 0);
}

TEST_F(AftermathTest, AWipedGroupWinsOnlyTheMissionThatHuntedItsBoss) {
    EnemyGroups[4] = EnemyGroup{};
    EnemyGroups[4].Kind = 31;
    // The boss differs from the goal's target, so wiping out the group clears its record without
    // deciding the mission.
    EnemyGroups[4].Boss = TestTank;
    EnemyGroups[4].Location = 20;
    CombatSetup.GroupNumber = 4;
    GameState.MissionGoal = 2;
    GameState.GoalTarget = TestSoldier;
    Win(3, 31, 303);
    EXPECT_EQ(GameState.MissionResult, 0);
    EXPECT_EQ(EnemyGroups[4].Boss, 0);
    EXPECT_EQ(EnemyGroups[4].Location, 0);
    // The first victory cleared the boss, so it has to be set again, this time to the target of
    // the goal.
    EnemyGroups[4].Boss = TestSoldier;
    Win(3, 31, 303);
    EXPECT_EQ(GameState.MissionResult, 1);
}

} // namespace
