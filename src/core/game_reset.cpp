/*
 * Puts the global game records back to their starting values and fills the colour tables for
 * statuses and attitudes. Each function writes straight into the shared globals, so what they held
 * before is lost. Only the cargo reset calls another step here: it also empties the stations
 * through ClearStation.
 */
#include "core/game_reset.h"

#include "core/colours.h"
#include "core/combat_setup.h"
#include "core/game_clock.h"
#include "core/unit_type.h"

namespace {} // namespace

void InitStatusColours() {
    struct Pair {
        Colour back, text;
    };
    const Pair status[6] = {
        {Green, Yellow},             // Normal
        {RGB(201, 209, 46), Black},  // Disorder
        {Silver, Black},             // Sanctions
        {RGB(214, 113, 12), Black},  // Cold war
        {RGB(253, 131, 113), Black}, // Civil war
        {Red, Yellow},               // War
    };
    // The index is the political status itself, so row order matters: status 3 takes the Cold war
    // pair.
    for (int s = 0; s <= 5; ++s) {
        Settings.StatusBackColour[s] = status[s].back;
        Settings.StatusTextColour[s] = status[s].text;
    }
    // Filling comes first, or it would wipe the classes set below; 2 and 4 stay 0, which is black.
    Settings.AttitudeBackColour.Fill(0);
    Settings.AttitudeTextColour.Fill(0);
    Settings.AttitudeBackColour[1] = RGB(65, 65, 65); // State Enemy
    Settings.AttitudeTextColour[1] = Red;
    Settings.AttitudeBackColour[3] = RGB(147, 147, 147); // Neutral
    Settings.AttitudeTextColour[3] = Lime;
    Settings.AttitudeBackColour[5] = RGB(224, 224, 224); // Ally
    Settings.AttitudeTextColour[5] = Navy;
}

void ResetGameState() {
    GameState = GameStateTemplate;
    CombatSetup = CombatSetupTemplate;
    // Must follow the template copy, which overwrites the whole record.
    GameState.TravelSpeed = 1;
    GameState.Day = 1;
    GameState.Hour = 0;
    GameState.Minute = 0;
    // Lives outside GameState, so the template copy does not reset it.
    DayOfLastCycle = GameState.Day;
}

void ResetCargoHold() {
    CargoHold.Fill(ItemTemplate);
    for (int s = 1; s <= MaxStations; ++s) ClearStation(static_cast<u8>(s));
}

// The slot must be 1..MaxStations; SpareByte keeps its value.
void ClearStation(u8 slot) {
    StationRecord& station = Stations[slot];
    station.Country = 0;
    station.Type = 0;
    station.Strength.Fill(0);
    station.TypeStrength.Fill(0);
    station.UnitSlots.Fill(StationUnitSlot{});
}

void ResetAgencyUnits() {
    AgencyUnits.Fill(AgencyUnitTemplate);
}

void ResetCountryMarket() {
    CountryMarket.Fill(ItemTemplate);
}

void ResetMarketView() {
    MarketView.Fill(ItemTemplate);
}

void ResetEnemyGroups() {
    // HomeCode and the carried byte stay: the mission set-up overwrites whole groups.
    for (EnemyGroup& group : EnemyGroups) {
        group.Kind = 0;
        group.Boss = 0;
        group.Location = 0;
        group.Aggressive = 0;
        group.ArmsBloc = 0;
        group.Members.Fill(EnemyGroupMember{});
    }
}

void ResetBattleStatsLog() {
    // Entry 0 holds the number of entries used, so clearing it too leaves the log empty.
    BattleStatsLog.Fill(BattleStatsEntry{});
}
