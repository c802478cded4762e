/*
 * Checks when an encounter happens and what CombatSetup holds once it has started. The chance
 * functions take the roll as an argument, so their tests run through 1 to 100 and count exact
 * bands. The check functions draw from the clock and start the encounter themselves, so their
 * tests vary the ticks and look at the range of results. The StartEncounter tests fill countries,
 * stations, groups or units first, because the names, forces, amounts and headquarters strengths
 * are gathered from them.
 */
#include "combat/encounter_chances.h"
#include "combat/encounter_start.h"
#include "combat/enemy_forces.h"

#include "combat_fixture.h"
#include "core/unit_categories.h"

namespace {

// Gives the agency its own character in slot 0, which carries the headquarters when no cargo plane
// is there, and adds helpers for counting events over all 100 rolls.
class EncounterTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        AgencyUnits[0].TypeNumber = TestCharacter;
        AgencyUnits[0].Strength = UnitCatalogue[TestCharacter].Strength;
        GameState.PlayerName = "Player";
    }
    // The events the rolls 1..100 bring.
    template <class Check> std::vector<u8> Rolls(Check check) {
        std::vector<u8> events;
        // Roll 1 lands at index 0, so the event of roll r is found at r - 1.
        for (int roll = 1; roll <= 100; ++roll) events.push_back(check(roll));
        return events;
    }
    // Both ends of the range are included: 33 to 49 looks at 17 rolls.
    static int Count(const std::vector<u8>& events, u8 event, int from, int to) {
        int n = 0;
        for (int roll = from; roll <= to; ++roll) n += events[roll - 1] == event;
        return n;
    }
};

TEST_F(EncounterTest, LandingInAnEnemyCountry) {
    Countries[8].Attitude = -60;
    Countries[8].Level = 5;
    auto events = Rolls([](int roll) { return PossibleAttackForRoll(LandingCheck, 8, roll); });
    // Every roll from 1 to 49 must bring the army, since the count equals the width of the band.
    // The next line does the same for the quiet rolls.
    EXPECT_EQ(Count(events, 31, 1, 49), 49);
    EXPECT_EQ(Count(events, 0, 50, 100), 51);
    // With weapons of mass destruction aboard the weapons check comes first.
    CargoHold[0].Number = 1;
    CargoHold[1].Category = 6;
    events = Rolls([](int roll) { return PossibleAttackForRoll(LandingCheck, 8, roll); });
    EXPECT_EQ(Count(events, 45, 1, 32), 32);
    // The army keeps its upper limit of 49 and loses only the rolls taken by the weapons check: 49
    // - 32 = 17. The two bands overlap and are not added up.
    EXPECT_EQ(Count(events, 31, 33, 49), 17);
}

TEST_F(EncounterTest, ALandingCheckStartsTheEncounterItRolls) {
    Countries[8].Attitude = -60;
    int army = 0, none = 0;
    // The roll comes from the clock here, so the test cannot know a single result. It accepts
    // either outcome on each pass and asks only that both turn up among the 60.
    for (u32 t = 0; t < 60; ++t) {
        clock.ticks = 1000 + t * 131;
        const u8 event = CheckPossibleAttack(LandingCheck, 8, 8);
        ASSERT_TRUE(event == 0 || event == 31) << int(event);
        if (event == 31) {
            ++army;
            EXPECT_EQ(CombatSetup.Event, 31);
            EXPECT_EQ(CombatSetup.Place, 8);
            EXPECT_EQ(CombatSetup.ComputerAttacks, 1);
        } else {
            ++none;
        }
    }
    EXPECT_GT(army, 0);
    EXPECT_GT(none, 0);
    // A station's daily check starts its attack the same way.
    Countries[8].AgencyStationSlot = 1;
    // The country and the station list each hold part of the link: the country names the slot and
    // type, and the slot names the country and type. Both are filled so that they agree.
    Countries[8].AgencyStationType = 2;
    Countries[8].Level = 5; // no criminals: only the police come
    Stations[1].Country = 8;
    Stations[1].Type = 2;
    int attacks = 0;
    for (u32 t = 0; t < 60; ++t) {
        clock.ticks = 1000 + t * 131;
        const u8 event = CheckStationAttack(8);
        ASSERT_TRUE(event == 0 || event == 204) << int(event); // an enemy's police against a House
        if (event != 0) {
            ++attacks;
            EXPECT_EQ(CombatSetup.StationBattle, 1);
            EXPECT_EQ(CombatSetup.StationSlot, 1);
        }
    }
    EXPECT_GT(attacks, 0);
}

TEST_F(EncounterTest, FlyingIntoAWarZoneAsAnAlly) {
    Countries[8].Attitude = 50;
    Countries[8].Status = 5;
    const auto events = Rolls([](int roll) { return PossibleAttackForRoll(AirCheck, 8, roll); });
    EXPECT_EQ(Count(events, 53, 1, 34), 34);
    EXPECT_EQ(Count(events, 0, 35, 100), 66);
    // An unknown kind of check gives no event, even for roll 1, which would be a hit in the air
    // check above.
    EXPECT_EQ(PossibleAttackForRoll(99, 8, 1), 0);
}

TEST_F(EncounterTest, AStationAttackedInAWarringEnemyCountry) {
    Countries[8].Attitude = -60;
    Countries[8].Status = 5;
    Countries[8].Level = 5;
    Countries[8].AgencyStationType = 5;
    auto events = Rolls([](int roll) { return StationAttackForRoll(8, roll); });
    EXPECT_EQ(Count(events, 203, 1, 35), 35);
    EXPECT_EQ(Count(events, 0, 36, 100), 65);
    // With this rating the air force takes every third roll of the same band, 35 / 3 = 11 in whole
    // numbers, and the army keeps the other 24.
    Countries[8].Ratings[2] = 5;
    events = Rolls([](int roll) { return StationAttackForRoll(8, roll); });
    EXPECT_EQ(Count(events, 205, 1, 35), 11); // rolls 3, 6, ..., 33
    EXPECT_EQ(events[2], 205);
    EXPECT_EQ(events[3], 203);
}

TEST_F(EncounterTest, ForceLevelsFromTheCountrysRatings) {
    struct Case {
        u8 event;
        std::array<u8, 3> ratings;
        int low, high;
    };
    const Case cases[] = {{42, {2, 2, 2}, 2, 4},
                          {43, {1, 3, 3}, 5, 7},
                          {21, {1, 3, 3}, 1, 1},
                          {37, {5, 5, 3}, 9, 9},
                          {52, {1, 1, 3}, 1, 2}};
    for (const Case& c : cases) {
        CombatSetup.Place = 9;
        for (int k = 0; k < 3; ++k) Countries[9].Ratings[k + 1] = c.ratings[k];
        // The starting values lie outside the expected levels, so the first draw replaces them.
        int low = 10, high = 0;
        for (int t = 0; t < 200; ++t) {
            clock.Advance(7);
            const int level = ComputeEnemyForceLevel(c.event);
            low = std::min(low, level);
            high = std::max(high, level);
        }
        // Both limits must be met exactly, not just respected. Where low and high are equal, as
        // for events 21 and 37, no draw may change the level.
        EXPECT_EQ(low, c.low) << int(c.event);
        EXPECT_EQ(high, c.high) << int(c.event);
    }
}

TEST_F(EncounterTest, AnEnemyGroupMetOnTheWay) {
    EnemyGroup& group = EnemyGroups[6];
    group.Kind = 31;
    group.Boss = TestTank;
    group.Location = 14;
    group.Aggressive = 1;
    group.Members[1] = {4, 5, 5, 1, TestSoldier};
    EXPECT_EQ(StartEncounter(44, 14, 6), 44);
    // The call returns the event it was given, 44, but the setup stores a finer one: 300 plus the
    // group's category, here 303.
    EXPECT_EQ(CombatSetup.Event, 303);
    EXPECT_EQ(CombatSetup.CombatCategory, 3);
    EXPECT_EQ(CombatSetup.EncounterCode, 31);
    EXPECT_EQ(CombatSetup.GroupNumber, 6);
    EXPECT_EQ(CombatSetup.Place, 14);
    EXPECT_EQ(CombatSetup.ComputerAttacks, 1);
    // The member's leading 4 becomes the stack's second number, which is how many units the stack
    // brings.
    EXPECT_EQ(CombatSetup.EnemyStacks[1], (EnemyStack{5, 4, TestSoldier}));
    EXPECT_EQ(CombatSetup.ComputerSide.Name, "Type 42");
    EXPECT_EQ(CombatSetup.ComputerSide.Headquarters, 10);
    EXPECT_EQ(CombatSetup.PlayerSide.Name, "Player");
}

TEST_F(EncounterTest, GroupKindsGiveTheirEventsCategoriesAndCodes) {
    struct Case {
        u8 kind, category;
    };
    Countries[14].AgencyStationSlot = 2;
    Stations[2].Country = 14;
    Stations[2].Type = 3;
    // The category is the tens digit of the kind: kind 31 gives category 3, and so event 303 on
    // the way or 103 at a station.
    for (const Case c : {Case{11, 1}, Case{21, 2}, Case{31, 3}, Case{41, 4}}) {
        EnemyGroups[2] = EnemyGroup{};
        EnemyGroups[2].Kind = c.kind;
        EnemyGroups[2].Boss = TestSoldier;
        EnemyGroups[2].Location = 14;
        EXPECT_EQ(StartEncounter(44, 14, 2), 44);
        EXPECT_EQ(CombatSetup.Event, 300 + c.category);
        EXPECT_EQ(CombatSetup.CombatCategory, c.category);
        EXPECT_EQ(CombatSetup.EncounterCode, c.kind);
        // From the second pass on, the station call of the pass before has left this at 1, so
        // starting an encounter must also clear it.
        EXPECT_EQ(CombatSetup.StationBattle, 0);
        EXPECT_EQ(CombatSetup.ComputerAttacks, 0);
        // The same group now meets the station, whose slot is found through country 14.
        EXPECT_EQ(StartEncounter(101, 14, 2), 101);
        EXPECT_EQ(CombatSetup.Event, 100 + c.category);
        EXPECT_EQ(CombatSetup.StationBattle, 1);
        EXPECT_EQ(CombatSetup.StationSlot, 2);
        EXPECT_EQ(CombatSetup.PlayerSide.Name, "Building");
        EXPECT_EQ(CombatSetup.PlayerSide.PictureKind, 2);
    }
}

TEST_F(EncounterTest, AnInterceptionOverAWarZone) {
    DefineType(60, 3, 5, {0, 0, 7, 5, 9});
    UnitCatalogue[60].Origin = 30;
    Countries[30].Level = 3;
    Countries[8].StatusPartner = 30;
    Countries[8].Status = 5;
    Own(2, TestCargoLarge);
    Own(1, TestCargoLarge);
    AgencyUnits[1].Strength[5] = 2;
    EXPECT_EQ(StartEncounter(53, 3, 8), 53);
    // The call names country 8, yet the place becomes 30, its partner in the war, whose air force
    // does the intercepting. Country 8 moves to the second country.
    EXPECT_EQ(CombatSetup.Place, 30);
    EXPECT_EQ(CombatSetup.SecondCountry, 8);
    EXPECT_EQ(CombatSetup.ComputerSide.Name, "Wing");
    EXPECT_EQ(CombatSetup.ComputerSide.Title, "Command");
    EXPECT_EQ(CombatSetup.ComputerSide.Headquarters, 9);
    EXPECT_EQ(CombatSetup.PlayerSide.RosterIndex, 1); // the lower slot of two equal planes
    // The headquarters takes the plane's present strength for category 5, which was lowered to 2
    // above.
    EXPECT_EQ(CombatSetup.PlayerSide.Headquarters, 2);
    // Without cargo planes the agency's own character carries the headquarters.
    AgencyUnits[1] = AgencyUnits[2] = AgencyUnit{};
    AgencyUnits[0].Strength[5] = 1;
    StartEncounter(53, 3, 8);
    EXPECT_EQ(CombatSetup.PlayerSide.RosterIndex, 0);
    EXPECT_EQ(CombatSetup.PlayerSide.Headquarters, 1);
}

TEST_F(EncounterTest, ABankRobberysLootAndBanner) {
    GameState.CurrentCountry = 11;
    Countries[11].Ratings.Fill(1);
    Countries[11].Status = 5;
    clock.timeOfDay = 5000;
    StartEncounter(42, 11, 11);
    // The amount is drawn, so only its limits and its rounding to whole hundreds can be checked.
    EXPECT_GE(CombatSetup.DemandAmount, 4200);
    EXPECT_LE(CombatSetup.DemandAmount, 7700);
    EXPECT_EQ(CombatSetup.DemandAmount % 100, 0);
    EXPECT_EQ(CombatSetup.ComputerSide.Name, "Bank of");
    EXPECT_EQ(CombatSetup.ComputerSide.Title, "Land 11");
    EXPECT_EQ(CombatSetup.ComputerSide.PictureKind, 2);
    EXPECT_EQ(CombatSetup.ComputerSide.PictureId, 20);
    EXPECT_EQ(CombatSetup.ComputerSide.Headquarters, 1); // 1 div 2 + 1
    // Event 100 reports that nothing was started by returning 0, yet it is still written to the
    // setup and the turn counter stands at 1.
    EXPECT_EQ(StartEncounter(100, 11, 11), 0);
    EXPECT_EQ(CombatSetup.Event, 100);
    EXPECT_EQ(CombatSetup.TurnNumber, 1);
}

TEST_F(EncounterTest, AStationTaxIsTheDailyProfitTimesTheHour) {
    Countries[12].AgencyStationSlot = 1;
    Countries[12].AgencyStationType = 3;
    Countries[12].Level = 2;
    Stations[1].Country = 12;
    Stations[1].Type = 3;
    Stations[1].Strength.Fill(4);
    GameState.Hour = 4; // 4 mod 3 + 2 = 3
    StartEncounter(202, 12, 12);
    // A Building in a level-2 country: 200 x 1500 x 2 dollars, 12 % a day.
    EXPECT_EQ(CombatSetup.DemandAmount, 600000 * 12 / 100 * 3);
    EXPECT_EQ(CombatSetup.StationBattle, 1);
    EXPECT_EQ(CombatSetup.StationSlot, 1);
    EXPECT_EQ(CombatSetup.PlayerSide.Name, "Building");
    // The station defends with its own strength, filled with 4 above, and not with that of an
    // agency unit.
    EXPECT_EQ(CombatSetup.PlayerSide.Headquarters, 4);
    EXPECT_EQ(CombatSetup.ComputerSide.Name, "Lawyer");
}

} // namespace
