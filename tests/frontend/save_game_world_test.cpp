// A game of the built tables, saved, left for the menu and loaded again.
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/country_record.h"
#include "core/game_setup.h"
#include "core/scenario_record.h"
#include "core/system_clock.h"
#include "frontend/save_game.h"
#include "sample_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr u16 Quiraz = 3;

class SavedGameOfTheBuiltTables : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fake clock goes in first, so that readings taken during start-up come from it and
        // not from the real time.
        SetClock(&clock);
        InitGameData();
        // The start-up chain leaves the enemy groups alone; start from none.
        EnemyGroups.Fill(EnemyGroup{});
        GameFolder = folder.Path();
    }
    // The clock is a member of the fixture, so the global pointer to it has to be dropped before
    // the fixture is destroyed.
    void TearDown() override { SetClock(nullptr); }

    FakeClock clock;
    TemporaryGameFolder folder{"built-saves"};
};

TEST_F(SavedGameOfTheBuiltTables, ComesBackAfterTheNewGameReset) {
    const ScenarioRecord& mission = Scenarios[Quiraz];
    GameState.ScenarioNumber = Quiraz;
    GameState.MissionName = mission.Name;
    GameState.BriefingCode = mission.BriefingCode;
    GameState.MissionGoal = mission.Goal;
    GameState.GoalTarget = mission.Target;
    GameState.GoalAmount = mission.Amount;
    GameState.CurrentCountry = 37;
    GameState.Cash = 3100000;
    // The own character takes slot 0, so 0 is the right answer here. The mission's units below
    // must get another slot.
    ASSERT_EQ(AddAgencyUnit(5, OwnCharacterMode, 0), 0);
    for (const ScenarioUnitEntry& entry : mission.UnitEntries)
        if (entry.TypeNumber != 0) {
            ASSERT_NE(AddAgencyUnit(entry.TypeNumber, 0, 0), 0);
        }
    ASSERT_NE(PlaceStation(37, 2, true), 0);
    EnemyGroups[1] = mission.EnemyGroupEntries[1];
    CargoHold[0].Number = 1;
    CargoHold[1] = UnitCatalogue[45];
    CargoHold[1].Quantity = 12;
    Countries[37].Attitude = -100;
    const auto saved = SavedGameRecords::Capture();
    SaveGame(folder.Path() + "/Quiraz T1000");

    // With the clock moved on, the reset draws differently from the first start. The two
    // ASSERT_FALSE lines below confirm it, since otherwise the load would have nothing to bring
    // back.
    clock.Advance(5000);
    ResetGameData();
    {
        const auto reset = SavedGameRecords::Capture();
        ASSERT_FALSE(reset->UnitCatalogue == saved->UnitCatalogue); // the reset drew other owners
        ASSERT_FALSE(reset->GameState == saved->GameState);
    }
    // The game was saved as "Quiraz T1000", but the file name was lower-cased, which matters where
    // the file system tells case apart.
    LoadGame(folder.Path() + "/quiraz t1000.sav");

    EXPECT_EQ(std::filesystem::file_size(folder.Path() + "/quiraz t1000.sav"), SaveRecordBytes * (522 + 621));
    const auto loaded = SavedGameRecords::Capture();
    EXPECT_TRUE(loaded->GameState == saved->GameState);
    EXPECT_TRUE(loaded->Stations == saved->Stations);
    saved->EnemyGroups[1].ArmsBloc = 0; // not in the file: the reset's value stays
    EXPECT_TRUE(loaded->EnemyGroups == saved->EnemyGroups);
    EXPECT_TRUE(loaded->BattleStatsLog == saved->BattleStatsLog);
    // Units are compared by type number and not as whole records, because a field such as
    // JoinedInBattle is not in the file.
    for (int s = 0; s <= MaxAgencyUnits; ++s)
        EXPECT_EQ(loaded->AgencyUnits[s].TypeNumber, saved->AgencyUnits[s].TypeNumber) << s;
    // The name is not stored with the cargo row: the load copies it from the catalogue by the
    // row's number, while the quantity of 12 comes from the file.
    EXPECT_EQ(CargoHold[1].Name, UnitCatalogue[45].Name);
    EXPECT_EQ(CargoHold[1].Quantity, 12);
    // The reset gave the types other owners, so equal producers here can only come from the saved
    // game.
    for (int n = 1; n <= UnitCatalogue[0].Number; ++n) {
        EXPECT_EQ(UnitCatalogue[n].Role, saved->UnitCatalogue[n].Role) << n;
        EXPECT_TRUE(UnitCatalogue[n].Producers == saved->UnitCatalogue[n].Producers) << n;
    }
    for (int c = 1; c <= MaxCountries; ++c)
        EXPECT_EQ(Countries[c].Attitude, saved->Countries[c].Attitude) << c;
}

} // namespace
