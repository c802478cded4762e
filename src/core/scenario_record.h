// The mission list: the scenario records, the enemy-group templates they copy
// from, and the table of the built-in missions, written once at start-up.
#pragma once

#include "core/game_records.h"

struct ScenarioUnitEntry {
    u16 TypeNumber = 0;   // 0 = no unit
    u8 StationNumber = 0; // 0 = travels with the agency, s = the s-th station placed

    friend bool operator==(const ScenarioUnitEntry&, const ScenarioUnitEntry&) = default;
};

struct ScenarioStationEntry {
    u8 Type = 0; // 0 = no station
    u16 Location = 0;

    friend bool operator==(const ScenarioStationEntry&, const ScenarioStationEntry&) = default;
};

struct ScenarioAttitudeEntry {
    u32 Code = 0;
    i32 Value = 0; // 0 = no effect

    friend bool operator==(const ScenarioAttitudeEntry&, const ScenarioAttitudeEntry&) = default;
};

constexpr u8 ScenarioAttitudeSlots = 10;

struct ScenarioRecord {
    u16 Number = 0; // 0 in an empty slot
    ShortString<30> Name;
    u8 TableNumber = 0; // the mission's score table
    u8 Goal = 0;
    u16 Target = 0;
    u16 Amount = 0;
    u16 Days = 0;      // deadline day; 0 = none
    u16 StartCash = 0; // thousands of dollars
    u8 StartCode = 0;
    BoundedArray<ScenarioUnitEntry, 0, ScenarioUnitSlots> UnitEntries; // entry 0 stays empty
    BoundedArray<ScenarioStationEntry, 1, ScenarioStationSlots> StationEntries;
    BoundedArray<ScenarioAttitudeEntry, 1, ScenarioAttitudeSlots> AttitudeEntries;
    u16 WorldCode = 0;
    i8 AttitudeBias = 0;
    BoundedArray<EnemyGroup, 1, EnemyGroupCount> EnemyGroupEntries;
    u8 BriefingCode = 0;

    friend bool operator==(const ScenarioRecord&, const ScenarioRecord&) = default;
};

// Goal kinds of a mission; the built-in missions use 1, 2 and 6.
constexpr u8 GoalQuickProfit = 1;
constexpr u8 GoalFindAndDestroy = 2;
constexpr u8 GoalEstablishBase = 3;
constexpr u8 GoalRobBank = 4;
constexpr u8 GoalFindAndRescue = 5;
constexpr u8 GoalMakeProfit = 6;
constexpr u8 GoalOverthrowGovernment = 7;

constexpr u8 BuiltInScenarioCount = 34;
constexpr u8 EnemyGroupTemplateCount = 14;

extern BoundedArray<ScenarioRecord, 1, ScenarioCount> Scenarios;
extern u8 DefinedScenarioCount;
extern const BoundedArray<EnemyGroup, 1, EnemyGroupTemplateCount> EnemyGroupTemplates;

// Clears the 40 slots, writes the built-in missions and sets
// DefinedScenarioCount. Starting units given by criteria are drawn here, so
// they stay the same for every mission of one run. Needs the catalogue.
void BuildScenarioTable();
// Copies a whole enemy-group template into a scenario's enemy-group entry.
void SetScenarioEnemyGroup(u8 scenario, u8 entry, u8 templateNumber);
