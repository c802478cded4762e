/*
 * Defines the shared records and gives them their starting contents. Most begin with the zeros of
 * their default members, while three templates, for the game state, an item and the combat setup,
 * are built by small functions that set the non-zero fields. The resets copy these templates back
 * later.
 */
#include "core/game_records.h"

#include "core/combat_setup.h"
#include "core/country_record.h"
#include "core/unit_type.h"

u8 CharacterCount = 1;
u8 ProducerCount = 5;

static GameStateRecord MakeGameStateTemplate() {
    GameStateRecord t;
    t.Day = 1;
    t.MapColourMode = 1;
    t.MayActHere = 1;
    return t;
}
const GameStateRecord GameStateTemplate = MakeGameStateTemplate();
// Copies the template while the program loads. This works because objects in one source file are
// initialised from top to bottom, so the template must stay above this line.
GameStateRecord GameState = GameStateTemplate;
SettingsRecord Settings;
BoundedArray<AgencyUnit, 0, 250> AgencyUnits;
const AgencyUnit AgencyUnitTemplate{};
BoundedArray<StationRecord, 1, MaxStations> Stations;
BoundedArray<EnemyGroup, 1, EnemyGroupCount> EnemyGroups;
BoundedArray<WorldNewsEntry, 0, 120> WorldNews;
BoundedArray<EnemyMoveEntry, 0, 20> EnemyMovementLog;
BoundedArray<BattleStatsEntry, 0, 500> BattleStatsLog;
BoundedArray<WorldSituationQuotaEntry, 1, 5> WorldSituationQuota;
BoundedArray<TenderRecord, 1, 10> Tenders;
std::string GameFolder;

// The header defaults do not cover this: an empty item slot carries Tier 1, not 0.
static UnitType MakeItemTemplate() {
    UnitType t;
    t.Tier = 1;
    return t;
}
const UnitType ItemTemplate = MakeItemTemplate();
BoundedArray<UnitType, 0, 1000> UnitCatalogue;
UnitList CountryMarket;
UnitList MarketView;
UnitList CargoHold;

BoundedArray<CountryRecord, 0, 150> Countries;
BoundedArray<CountryGroup, 1, 20> CountryGroups;

static CombatSetupRecord MakeCombatSetupTemplate() {
    CombatSetupRecord t;
    t.TurnNumber = 1;
    return t;
}
const CombatSetupRecord CombatSetupTemplate = MakeCombatSetupTemplate();
CombatSetupRecord CombatSetup = CombatSetupTemplate;
