/*
 * Checks which agency units may be sent into a battle, how they are placed, and how the battle
 * opens and closes. BuildDeployList reads the category and station fields of CombatSetup and fills
 * DeployList, whose entry 0 carries the count while the units follow from entry 1. DeployUnit then
 * takes an entry number from that list, so the list must be built first.
 */
#include "combat/battle_phases.h"
#include "combat/cargo_planes.h"
#include "combat/deploy_list.h"

#include "combat_fixture.h"
#include "recording_observer.h"

namespace {

using DeployListTest = CombatTest;

TEST_F(DeployListTest, EligibilityByCategoryAndPlace) {
    Own(1, TestSoldier);
    Own(2, TestSecretary);
    Own(3, TestLawyer);
    Own(4, TestTank, 9); // posted at the station in country 9
    Own(5, TestFighter);
    struct Case {
        u8 category;
        std::vector<u16> rosters;
    };
    // Roster 4 is missing from each row because the tank is posted at a station, and these battles
    // are not fought at one.
    const Case cases[] = {{1, {}}, {2, {2, 3}}, {3, {1, 5}}, {4, {1, 2, 5}}, {5, {5}}};
    for (const Case& c : cases) {
        CombatSetup.CombatCategory = c.category;
        BuildDeployList();
        ASSERT_EQ(DeployList[0].Unit, c.rosters.size()) << int(c.category);
        EXPECT_EQ(CombatSetup.DeployableCount, c.rosters.size());
        for (std::size_t k = 0; k < c.rosters.size(); ++k) EXPECT_EQ(DeployList[k + 1].Roster, c.rosters[k]);
    }
    // A station battle turns the choice round: only the tank posted in country 9 is listed, and
    // the soldier and fighter of category 3 drop out.
    CombatSetup.StationBattle = 1;
    CombatSetup.Place = 9;
    CombatSetup.CombatCategory = 3;
    BuildDeployList();
    ASSERT_EQ(DeployList[0].Unit, 1);
    EXPECT_EQ(DeployList[1].Roster, 4);
}

TEST_F(DeployListTest, TheLargestCargoPlaneCarriesTheHeadquarters) {
    CombatSetup.CombatCategory = 5;
    Own(3, TestCargoLarge);
    BuildDeployList();
    EXPECT_EQ(CombatSetup.DeployableCount, 0); // one plane: not listed
    Own(1, TestCargoSmall);
    Own(6, TestCargoLarge, 4); // the same capacity, a later slot, at a station
    // Slots 3 and 6 tie on capacity, and the lower slot wins.
    EXPECT_EQ(FindLargestCargoPlane(), 3);
    EXPECT_TRUE(HasSpareCargoPlane());
    BuildDeployList();
    // Slot 3 is held back for the headquarters and slot 6 is away at a station, which leaves the
    // small plane.
    ASSERT_EQ(DeployList[0].Unit, 1);
    EXPECT_EQ(DeployList[1].Roster, 1);
    AgencyUnits.Fill(AgencyUnit{});
    EXPECT_EQ(FindLargestCargoPlane(), 0);
    EXPECT_FALSE(HasSpareCargoPlane());
}

TEST_F(DeployListTest, TheListStopsAtTheStripsSixtySlots) {
    for (int slot = 1; slot <= 80; ++slot) Own(slot, TestSoldier);
    BuildDeployList();
    EXPECT_EQ(DeployList[0].Unit, 60);
    EXPECT_EQ(DeployList[60].Roster, 60);
}

TEST_F(DeployListTest, PlacingAUnitBlanksItsEntryAndRefusesBadFields) {
    Own(1, TestSoldier);
    Own(2, TestSecretary);
    AgencyUnits[1].Experience = 45;
    AgencyUnits[1].Level = 2;
    // Strength is indexed by combat category, so this is the value the soldier brings into the
    // category 4 battle below.
    AgencyUnits[1].Strength[4] = 1; // damaged earlier
    CombatSetup.CombatCategory = 4;
    BuildDeployList();
    EXPECT_EQ(DeployUnit(1, {2, 0, 1}), DeployRefusal::EnemyHalf);
    // The refusal above left entry 1 intact, so the same entry can be tried again on a valid
    // field.
    EXPECT_EQ(DeployUnit(1, {1, 0, 1}), DeployRefusal::None);
    EXPECT_EQ(DeployUnit(2, {1, 0, 1}), DeployRefusal::Occupied);
    EXPECT_EQ(DeployUnit(2, {1, 1, 1}), DeployRefusal::None);
    const BattleCell& soldier = CellAt({1, 0, 1});
    EXPECT_EQ(soldier.Strength, 1);
    EXPECT_EQ(soldier.Points, 45);
    EXPECT_EQ(soldier.Level, 2);
    EXPECT_EQ(soldier.Owner, OwnerPlayer);
    EXPECT_EQ(CellAt({1, 1, 1}).Strength, 3); // a secretary fights with Convert
    // Keeping the count at 2 and blanking in place means the numbers of the other entries do not
    // shift while units are being placed.
    EXPECT_EQ(DeployList[0].Unit, 2);         // blanked entries stay counted
    EXPECT_EQ(DeployList[1].Unit, 0);
    EXPECT_EQ(DeployList[2].Roster, 0);
}

TEST_F(DeployListTest, TheBattleOpensWithTheComputerPlacedAndTheUnitsListed) {
    RecordingObserver shown;
    SetBattleObserver(&shown);
    Own(1, TestSoldier);
    CombatSetup.Event = 31;
    CombatSetup.Place = 7;
    CombatSetup.EnemyStacks[1] = {5, 3, TestSoldier};
    Put({1, 2, 2}, TestTank, OwnerPlayer, 9); // left over from an earlier battle
    PrepareBattle();
    EXPECT_EQ(GameState.BattlePhase, PhaseDeployment);
    EXPECT_EQ(CellAt({1, 2, 2}).Owner, OwnerEmpty);
    EXPECT_EQ(CombatSetup.DeployableCount, 1);
    int computer = 0;
    ForEachField([&](BattleField f) { computer += CellAt(f).Owner == OwnerComputer; });
    EXPECT_EQ(computer, 3);
    FinishDeployment();
    EXPECT_EQ(GameState.BattlePhase, PhaseFighting);
    EXPECT_TRUE(shown.chapters.empty());
    GameState.TutorialActive = 1;
    // The same call now reports chapter 55, because the observer is told of a chapter only while
    // the tutorial is active.
    FinishDeployment();
    EXPECT_EQ(shown.chapters, (std::vector<int>{55}));
    CloseBattle();
    EXPECT_EQ(CombatSetup, CombatSetupTemplate);
    // The observer lives on this test's stack, so the global pointer must be cleared before it
    // goes out of scope.
    SetBattleObserver(nullptr);
}

} // namespace
