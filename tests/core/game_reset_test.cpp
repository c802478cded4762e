/*
 * Checks that start-up and a new game both leave the global records blank, and that the smaller
 * resets keep the few fields they must. The two chain tests fill the records with junk, run the
 * chain and compare the result with the templates. The remaining tests cover single resets and the
 * colour tables.
 */
#include "core/combat_setup.h"
#include "core/game_records.h"
#include "core/game_reset.h"
#include "core/game_setup.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>

namespace {

// Puts something into every record a reset must blank.
void DirtyEveryRecord() {
    GameState.Cash = 12345;
    GameState.Day = 40;
    GameState.Hour = 13;
    GameState.MapColourMode = 101;
    GameState.MayActHere = 0;
    GameState.PlayerName = "Somebody";
    CombatSetup.TurnNumber = 7;
    CombatSetup.Event = 44;
    // Slots 0 and 250 are both real, so the loop takes in both ends; a reset that starts at 1 or
    // stops early would leave junk behind.
    for (int i = 0; i <= 250; ++i) {
        AgencyUnits[i].TypeNumber = 5;
        CargoHold[i].Number = 9;
        CountryMarket[i].Quantity = 3;
        MarketView[i].Price = 77;
    }
    for (int s = 1; s <= MaxStations; ++s) {
        Stations[s].Country = 4;
        Stations[s].Type = 2;
        Stations[s].Strength[3] = 8;
        Stations[s].UnitSlots[30].Value = 1;
    }
    for (BattleStatsEntry& entry : BattleStatsLog) entry = {1, 99};
}

void ExpectBlankRecords() {
    // The expected record is the template plus the two fields that the chain sets after copying
    // it, so comparing it whole also covers fields not named here.
    GameStateRecord expected = GameStateTemplate;
    expected.TravelSpeed = 1;
    expected.CountryCount = 117; // the country reset counts the world again
    EXPECT_EQ(GameState, expected);
    // The comparison above would still pass if the template itself were wrong, so these lines pin
    // its actual values.
    EXPECT_EQ(GameState.Day, 1);
    EXPECT_EQ(GameState.Hour, 0);
    EXPECT_EQ(GameState.Minute, 0);
    EXPECT_EQ(GameState.MapColourMode, 1);
    EXPECT_EQ(GameState.MayActHere, 1);
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(CombatSetup, CombatSetupTemplate);
    EXPECT_EQ(CombatSetup.TurnNumber, 1);
    for (int i = 0; i <= 250; ++i) {
        EXPECT_EQ(AgencyUnits[i], AgencyUnitTemplate) << "unit slot " << i;
        EXPECT_EQ(CargoHold[i], ItemTemplate) << "cargo row " << i;
        EXPECT_EQ(CountryMarket[i], ItemTemplate) << "market row " << i;
        EXPECT_EQ(MarketView[i], ItemTemplate) << "view row " << i;
    }
    for (int s = 1; s <= MaxStations; ++s) {
        EXPECT_EQ(Stations[s].Type, 0);
        EXPECT_EQ(Stations[s].Country, 0);
        EXPECT_EQ(Stations[s].Strength, Strengths{});
        EXPECT_EQ(Stations[s].UnitSlots[30], StationUnitSlot{});
    }
    for (const BattleStatsEntry& entry : BattleStatsLog) EXPECT_EQ(entry, BattleStatsEntry{});
}

TEST(GameReset, StartUpChainLeavesBlankRecords) {
    // The junk goes in before start-up, because freshly started globals could look blank without
    // any reset.
    DirtyEveryRecord();
    InitGameData();
    ExpectBlankRecords();
    EXPECT_EQ(Settings.VersionText, "1.10");
    EXPECT_EQ(Settings.VersionSuffix, ".0.");
    EXPECT_EQ(Settings.VersionBuild, 3);
    EXPECT_EQ(Settings.ReleaseMode, 1);
    EXPECT_EQ(Settings.FontScale, 1.0);
    EXPECT_FALSE(GameFolder.empty());
    // Paths are formed as folder, slash, rest, so a slash at the end here would be doubled.
    EXPECT_NE(GameFolder.back(), '/');
}

TEST(GameReset, NewGameChainLeavesBlankRecords) {
    // Start-up runs first, as it would before a real new game; the junk then leaves ResetGameData
    // alone to do the blanking.
    InitGameData();
    DirtyEveryRecord();
    ResetGameData();
    ExpectBlankRecords();
}

TEST(GameReset, ItemTemplateIsBlankButTierOne) {
    UnitType expected;
    // The chain tests compare item rows with ItemTemplate, so its own content has to be pinned
    // separately.
    expected.Tier = 1;
    EXPECT_EQ(ItemTemplate, expected);
}

TEST(GameReset, ResetEnemyGroupsKeepsHomeCodeAndCarriedByte) {
    for (EnemyGroup& group : EnemyGroups) {
        group.Kind = 31;
        group.CarriedByte = 6;
        group.Boss = 300;
        group.Location = 9;
        group.Aggressive = 1;
        group.HomeCode = 203;
        group.ArmsBloc = 26;
        group.Members[2] = {3, 2, 5, 1, 220};
    }
    ResetEnemyGroups();
    for (const EnemyGroup& group : EnemyGroups) {
        // A default group with only the two kept fields filled in, so whole-record equality proves
        // that everything else was cleared.
        EnemyGroup expected;
        expected.HomeCode = 203;
        expected.CarriedByte = 6;
        EXPECT_EQ(group, expected);
    }
}

TEST(GameReset, ClearStationKeepsSpareByte) {
    Stations[7].Country = 12;
    Stations[7].Type = 5;
    Stations[7].SpareByte = 42;
    Stations[7].TypeStrength[1] = 9;
    Stations[7].Strength[5] = 4;
    Stations[7].UnitSlots[1] = {100, 2, 3000};
    ClearStation(7);
    StationRecord expected;
    // The one field that ClearStation leaves alone; the rest must match a default station.
    expected.SpareByte = 42;
    EXPECT_EQ(Stations[7], expected);
}

TEST(GameReset, StatusColours) {
    InitStatusColours();
    EXPECT_EQ(Settings.StatusBackColour[0], RGB(0, 128, 0));
    EXPECT_EQ(Settings.StatusTextColour[0], RGB(255, 255, 0));
    EXPECT_EQ(Settings.StatusBackColour[1], RGB(201, 209, 46));
    EXPECT_EQ(Settings.StatusBackColour[3], RGB(214, 113, 12));
    EXPECT_EQ(Settings.StatusBackColour[4], RGB(253, 131, 113));
    EXPECT_EQ(Settings.StatusTextColour[5], RGB(255, 255, 0));
    EXPECT_EQ(Settings.AttitudeBackColour[1], RGB(65, 65, 65));
    EXPECT_EQ(Settings.AttitudeTextColour[3], RGB(0, 255, 0));
    EXPECT_EQ(Settings.AttitudeTextColour[5], RGB(0, 0, 128));
    // 0 is also the value of RGB(0, 0, 0), so these entries read as black.
    EXPECT_EQ(Settings.AttitudeBackColour[2], 0u);
    EXPECT_EQ(Settings.AttitudeTextColour[4], 0u);
    // Red sits in the lowest byte and blue in the third, so the bytes read in reverse order in the
    // hex value.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00563412u);
}

} // namespace
