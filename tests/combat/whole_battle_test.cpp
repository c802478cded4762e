// Whole encounters with the real catalogue and countries: started, set up,
// deployed and fought turn by turn on a fixed clock until the battle ends.
#include "combat/battle_phases.h"
#include "combat/battle_turn.h"
#include "combat/deploy_list.h"
#include "combat/encounter_start.h"
#include "combat/guarded_observer.h"
#include "core/agency_stations.h"
#include "core/agency_units.h"
#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/game_setup.h"
#include "core/system_clock.h"
#include "core/unit_type.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

// Entry 0 of the catalogue holds the last type number, so the loop includes it. The search starts
// at 41, and a result of 0 means that no type matched.
u16 FirstType(u8 category, u8 subcategory) {
    for (int n = 41; n <= UnitCatalogue[0].Number; ++n)
        if (UnitCatalogue[n].Category == category && UnitCatalogue[n].Subcategory == subcategory) return n;
    return 0;
}

// One parameter set of the suite. The group fields matter only for events 44 and 101, the ones
// that call MakeGroup.
struct Encounter {
    u8 event;
    u8 groupKind = 0;
    u8 aggressive = 0;
};

class WholeBattleTest : public ::testing::TestWithParam<Encounter> {
  protected:
    FakeClock clock;
    static constexpr u8 Here = 29;
    static constexpr u8 Enemy = 26;

    void SetUp() override {
        SetClock(&clock);
        // The static flag makes InitGameData run once per process, however many tests use the
        // fixture; PrepareWorld resets the data for each battle.
        static bool built = false;
        if (!built) InitGameData();
        built = true;
    }
    // The clock is a member of the fixture, so the global pointer to it is cleared before the
    // fixture is destroyed.
    void TearDown() override { SetClock(nullptr); }

    // A new game with an armed escort and a manned Base in a country at war.
    void PrepareWorld() {
        ResetGameData();
        GameState.CurrentCountry = Here;
        GameState.PlayerName = "Tester";
        GameState.Cash = 5000000;
        AddAgencyUnit(1, 100, 0);
        const std::pair<u8, u8> kinds[] = {{5, 5}, {2, 6}, {4, 1}, {4, 3}, {3, 5}, {3, 2}, {3, 2}, {5, 3}};
        // Each of the eight kinds is added twice, once with place 0 for the escort and once in
        // Here for the station. A failed ASSERT_NE leaves only this helper, not the test that
        // called it.
        for (auto [c, s] : kinds) {
            const u16 type = FirstType(c, s);
            ASSERT_NE(type, 0);
            AddAgencyUnit(type, 0, 0);
            AddAgencyUnit(type, 0, Here);
        }
        PlaceStation(Here, 5, true);
        Countries[Here].Status = 5;
        Countries[Here].StatusPartner = Enemy;
    }

    // Fills group 1, the index the test passes to StartEncounter. Call it after PrepareWorld,
    // which begins by resetting the game data.
    void MakeGroup(u8 kind, u8 aggressive) {
        EnemyGroup& g = EnemyGroups[1];
        g = EnemyGroup{};
        g.Kind = kind;
        g.Aggressive = aggressive;
        g.Location = Here;
        // The kind selects the boss's category and subcategory: 11 gives 4/2, 21 gives 4/3, 31
        // gives 2/5, and any other kind, here 41, gives 5/2. The first member entry reuses the
        // boss's type.
        const u8 category = kind == 11 ? 4 : kind == 21 ? 4 : kind == 31 ? 2 : 5;
        const u8 subcategory = kind == 11 ? 2 : kind == 21 ? 3 : kind == 31 ? 5 : 2;
        g.Boss = FirstType(category, subcategory);
        g.Members[1] = {3, category, subcategory, 1, g.Boss};
        g.Members[2] = {2, 5, 5, 1, FirstType(5, 5)};
    }

    // While the battle goes on, a player unit on the field is the agency's
    // unit of its slot (the forced sales afterwards may sell it).
    static void ExpectFieldMatchesTheAgency() {
        ForEachField([](BattleField f) {
            const BattleCell& cell = CellAt(f);
            if (cell.Owner == OwnerPlayer) {
                // Roster is the index into AgencyUnits, so a unit lost or replaced on one side but
                // not the other shows up here as a different type.
                EXPECT_EQ(AgencyUnits[cell.Roster].TypeNumber, cell.Unit);
            }
        });
    }

    // Checks what must hold once a battle is over, whichever side won: known owners and colours,
    // no unit number left on an empty field, logs within their limits, and only the listed result
    // codes.
    static void ExpectRecordsWithinBounds() {
        ForEachField([](BattleField f) {
            const BattleCell& cell = CellAt(f);
            EXPECT_TRUE(cell.Owner == OwnerPlayer || cell.Owner == OwnerComputer || cell.Owner == OwnerEmpty);
            EXPECT_TRUE(cell.Colour == ColourBlue || cell.Colour == ColourRed);
            if (cell.Owner == OwnerEmpty) {
                EXPECT_EQ(cell.Unit, 0);
            }
        });
        EXPECT_NE(AgencyUnits[0].TypeNumber, 0);
        EXPECT_LE(BattleStatsLog[0].Value, 500);
        EXPECT_LE(CargoHold[0].Number, 250);
        const u8 r = GameState.MissionResult;
        EXPECT_TRUE(r == 0 || r == 1 || r == 255);
        const u8 o = GameState.EncounterOutcome;
        EXPECT_TRUE(o == 0 || o == 100 || o == 101 || o == 200);
    }
};

TEST_P(WholeBattleTest, IsFoughtToAnEndTheRulesAllow) {
    const Encounter e = GetParam();
    u8 a = Here, b = Here;
    // For these events the last argument is the group number, not a country: 1 is the entry that
    // MakeGroup fills.
    if (e.event == 44 || e.event == 101) b = 1;
    if (e.event >= 52 && e.event <= 54) a = 5;
    for (u32 seed = 0; seed < 3; ++seed) {
        // Each round starts the fixed clock at another value, for example 1000, 8919 and 16838
        // ticks, so the three battles differ yet can be repeated exactly.
        clock.ticks = 1000 + seed * 7919;
        clock.timeOfDay = 3600000 + seed * 104729;
        PrepareWorld();
        if (e.event == 44 || e.event == 101) MakeGroup(e.groupKind, e.aggressive);
        ASSERT_EQ(StartEncounter(e.event, a, b), e.event);
        PrepareBattle();
        int deployed = 0;
        // Entry 0 of the list holds the number of deployable units, and the units start at 1. At
        // most nine are placed, one for each field of the player's half.
        for (int k = 1; k <= DeployList[0].Unit && deployed < 9; ++k) {
            // Fills a column's three lanes before going deeper: with four units already placed,
            // the fifth goes to depth 4 / 3 = 1 and lane 4 % 3 + 1 = 2.
            const BattleField f{1, static_cast<u8>(deployed / 3), static_cast<u8>(deployed % 3 + 1)};
            ASSERT_EQ(DeployUnit(DeployList[k].Roster, f), DeployRefusal::None);
            ++deployed;
        }
        FinishDeployment();
        TurnEnd end = TurnEnd::BattleGoesOn;
        int turns = 0;
        // The limit of 11 is one more than the ten turns allowed, so a battle that runs on fails
        // the checks below instead of looping forever.
        while (end == TurnEnd::BattleGoesOn && turns < 11) {
            clock.Advance(97);
            end = PlayBattleTurn();
            ++turns;
            // Checked only while the battle goes on, because the sales after its end may empty a
            // slot that a field still names.
            if (end == TurnEnd::BattleGoesOn) ExpectFieldMatchesTheAgency();
        }
        EXPECT_EQ(end, TurnEnd::BattleOver) << int(e.event);
        EXPECT_LE(turns, 10);
        const u8 result = CombatSetup.BattleResult;
        EXPECT_TRUE(result == 0 || result == 200 || result == 210 || result == 220) << int(result);
        if (result == 0) {
            EXPECT_GT(CombatSetup.PlayerSide.Headquarters, 0);
        }
        if (result == 220) {
            EXPECT_EQ(CombatSetup.ComputerAttacks, 1);
        }
        ExpectRecordsWithinBounds();
    }
}

// A screen whose every drawing fails, as with a damaged picture.
struct FailingScreen : BattleObserver {
    void UnitMoved(BattleField, BattleField) override { Fail(); }
    void UnitsSwapped(BattleField, BattleField) override { Fail(); }
    void UnitLeftField(BattleField) override { Fail(); }
    void UnitAttacked(BattleField, BattleField) override { Fail(); }
    void UnitDestroyed(BattleField) override { Fail(); }
    void Breakthrough(BattleField, u8) override { Fail(); }
    void ClockAdvanced() override { Fail(); }
    void TurnChanged() override { Fail(); }
    static void Fail() { throw std::runtime_error("Cannot open the picture \\SLI\\SCR\\BAZ\\B20.JPG"); }
};

// Uses the parameterised fixture without a parameter, so it must not call GetParam. The battle
// must reach its end although the guard receives an exception from each drawing event.
TEST_F(WholeBattleTest, ABattleWhosePicturesFailToDrawIsStillFoughtToItsEnd) {
    FailingScreen screen;
    std::set<std::string> reported;
    // The set keeps one copy of each text, so repeated failures with the same message count as
    // one.
    GuardedObserver guarded(screen, [&](const std::string& message) { reported.insert(message); });
    SetBattleObserver(&guarded);
    PrepareWorld();
    ASSERT_EQ(StartEncounter(42, Here, Here), 42); // the bank robbery
    PrepareBattle();
    for (int k = 1; k <= DeployList[0].Unit && k <= 9; ++k)
        ASSERT_EQ(DeployUnit(DeployList[k].Roster,
                             {1, static_cast<u8>((k - 1) / 3), static_cast<u8>((k - 1) % 3 + 1)}),
                  DeployRefusal::None);
    FinishDeployment();
    TurnEnd end = TurnEnd::BattleGoesOn;
    for (int turns = 0; end == TurnEnd::BattleGoesOn && turns < 11; ++turns) {
        clock.Advance(97);
        end = PlayBattleTurn();
    }
    // The guard and the screen are locals, so the observer is cleared before they go out of scope.
    SetBattleObserver(nullptr);
    EXPECT_EQ(end, TurnEnd::BattleOver);
    // Equality asks for two things: at least one drawing failed and was reported, and nothing else
    // was.
    EXPECT_EQ(reported, std::set<std::string>{"Cannot open the picture \\SLI\\SCR\\BAZ\\B20.JPG"});
    ExpectRecordsWithinBounds();
}

// Events 44 and 101 between them run each group kind, 11, 21, 31 and 41, both with and without the
// aggressive flag. Each entry is fought three times, once per clock start.
INSTANTIATE_TEST_SUITE_P(EveryEncounterKind, WholeBattleTest,
                         ::testing::Values(Encounter{21}, Encounter{27}, Encounter{31}, Encounter{37},
                                           Encounter{42}, Encounter{43}, Encounter{45}, Encounter{46},
                                           Encounter{47}, Encounter{48}, Encounter{52}, Encounter{53},
                                           Encounter{54}, Encounter{201}, Encounter{202}, Encounter{203},
                                           Encounter{204}, Encounter{205}, Encounter{206},
                                           Encounter{44, 11, 1}, Encounter{44, 21, 0}, Encounter{44, 31, 1},
                                           Encounter{44, 41, 0}, Encounter{101, 11, 0}, Encounter{101, 21, 1},
                                           Encounter{101, 31, 0}, Encounter{101, 41, 1}));

} // namespace
