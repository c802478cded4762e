// The shared records of a running game: the agency's state, the program
// settings, the agency's units and stations, the enemy groups and the logs.
// They are global and live for the whole run; windows and rules use them directly.
#pragma once

#include "core/bounded.h"

#include <cstdint>
#include <string>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using i8 = std::int8_t;
using i32 = std::int32_t;

// 0x00BBGGRR, as the colours of the original drawing code.
using Colour = u32;
constexpr Colour RGB(u8 r, u8 g, u8 b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}

// Typed constants.
constexpr u8 MaxCargoPlanes = 10;
constexpr u8 ExperiencePerLevel = 20;
constexpr u8 MaxStations = 30;
constexpr u8 MaxAgencyUnits = 239;
constexpr u8 EnemyGroupCount = 20;
constexpr u8 ShowEnemyGroupNumbers = 1;
constexpr const char* LineBreak = "\r\n";
constexpr u8 ScenarioCount = 40;
constexpr u8 ScenarioUnitSlots = 15;
constexpr u8 ScenarioStationSlots = 15;
constexpr u8 MaxPickCandidates = 15;
constexpr const char* AgencyWord = "Agency";
constexpr const char* StationWord = "Station";
constexpr u8 FieldSize = 74;
constexpr u8 CardExtraHeight = 30;
constexpr u8 StationUnitSlots = 30;
// Set by the catalogue builder and the producer assignment.
extern u8 CharacterCount;
extern u8 ProducerCount;

// The five strengths, in the order of the combat categories.
using Strengths = BoundedArray<u8, 1, 5>;

struct GameStateRecord {
    u16 BattlePhase = 0;
    u8 CurrentCountry = 0;
    u8 MapView = 0;
    i32 Cash = 0;
    i32 MaxCargo = 0;
    i32 FreeCargo = 0;
    u16 TravelSpeed = 0;
    u16 SpareWord1 = 0, SpareWord2 = 0, SpareWord3 = 0;
    ShortString<18> PlayerName;
    ShortString<18> AgencyName;
    u8 CountryCount = 0;
    u16 Day = 0;
    u8 Hour = 0;
    u8 Minute = 0;
    u8 DaysPassed = 0;
    u8 MapColourMode = 0;
    u8 PendingDays = 0, PendingHours = 0, PendingMinutes = 0;
    u8 CardSpareByte = 0;
    i32 MessageCode = 0;
    i32 MessageParam1 = 0, MessageParam2 = 0;
    i32 SpareLong = 0;
    u8 SpareByte = 0;
    i8 WorldAttitudeBias = 0;
    u8 ThreatLevel = 0;
    u8 MissionGoal = 0;
    u8 MissionResult = 0;
    u16 GoalTarget = 0;
    u16 GoalAmount = 0;
    u16 DeadlineDay = 0;
    i32 InitialCapital = 0;
    u8 DiagnosticMessages = 0;
    u8 EncounterOutcome = 0;
    ShortString<30> MissionName;
    u8 ScenarioNumber = 0;
    u8 MayActHere = 0;
    i32 MissionScore = 0;
    u8 BriefingCode = 0;
    u8 TutorialActive = 0;

    friend bool operator==(const GameStateRecord&, const GameStateRecord&) = default;
};

struct SettingsRecord {
    double FontScale = 1.0;
    u8 ResolutionChanged = 0;
    u8 StartupScreenDone = 0;
    i32 ScreenWidth = 0, ScreenHeight = 0;
    i32 ScreenColours = 0;
    i32 ScreenBits = 0;
    BoundedArray<Colour, 0, 5> StatusBackColour;
    BoundedArray<Colour, 0, 5> StatusTextColour;
    BoundedArray<Colour, 1, 5> AttitudeBackColour;
    BoundedArray<Colour, 1, 5> AttitudeTextColour;
    ShortString<15> VersionText;
    ShortString<3> VersionSuffix;
    u8 VersionBuild = 0;
    u8 ReleaseMode = 0;
};

struct AgencyUnit {
    u16 SpareWord = 0;
    u16 TypeNumber = 0;
    Strengths Strength;
    u8 SpareByte = 0;
    u8 Category = 0, Subcategory = 0;
    u8 StationCountry = 0;
    u16 Experience = 0;
    u8 Level = 0;
    u8 Capacity = 0;
    u8 JoinedInBattle = 0;
    u32 PricePaid = 0;

    friend bool operator==(const AgencyUnit&, const AgencyUnit&) = default;
};

struct StationUnitSlot {
    u16 TypeNumber = 0;
    u8 Count = 0;
    u32 Value = 0;

    friend bool operator==(const StationUnitSlot&, const StationUnitSlot&) = default;
};

struct StationRecord {
    u8 Country = 0;
    u8 Type = 0;
    u8 SpareByte = 0;
    Strengths TypeStrength;
    Strengths Strength;
    BoundedArray<StationUnitSlot, 1, StationUnitSlots> UnitSlots;

    friend bool operator==(const StationRecord&, const StationRecord&) = default;
};

struct EnemyGroupMember {
    u8 Count = 0;
    u8 Category = 0;
    u8 Subcategory = 0;
    u8 Tier = 0;
    u16 TypeNumber = 0;

    friend bool operator==(const EnemyGroupMember&, const EnemyGroupMember&) = default;
};

// The same layout as the enemy-group entries of a scenario, which the
// mission set-up copies in whole.
struct EnemyGroup {
    u8 Kind = 0;
    u8 CarriedByte = 0; // carried along from the scenario; read by nothing
    u16 Boss = 0;
    u8 Location = 0;
    u8 Aggressive = 0;
    BoundedArray<EnemyGroupMember, 1, 3> Members;
    u8 HomeCode = 0;
    u8 ArmsBloc = 0;

    friend bool operator==(const EnemyGroup&, const EnemyGroup&) = default;
};

struct WorldNewsEntry {
    u8 Kind = 0;
    u8 Country = 0;
    u8 OldStatus = 0; // in entry 0: the number of entries used
    u8 NewStatus = 0;

    friend bool operator==(const WorldNewsEntry&, const WorldNewsEntry&) = default;
};

struct EnemyMoveEntry {
    u8 Group = 0; // in entry 0: the number of entries used
    u8 From = 0;
    u8 To = 0;
    u8 CoverKind = 0;
    u8 CoverCountry = 0;

    friend bool operator==(const EnemyMoveEntry&, const EnemyMoveEntry&) = default;
};

struct BattleStatsEntry {
    u8 Kind = 0;
    u16 Value = 0; // in entry 0: the number of entries used

    friend bool operator==(const BattleStatsEntry&, const BattleStatsEntry&) = default;
};

struct WorldSituationQuotaEntry {
    u8 Count = 0;
    u8 Region = 0;
};

struct TenderRecord {
    u16 TypeNumber = 0;
    u8 Country = 0;
    u16 PricePercent = 0;
    u16 Extra = 0;
};

// The kinds of the battle statistics log.
constexpr u8 StatsEnemyUnitDestroyed = 1;
constexpr u8 StatsBankRobbed = 4;

extern GameStateRecord GameState;
extern const GameStateRecord GameStateTemplate;
extern SettingsRecord Settings;
extern BoundedArray<AgencyUnit, 0, 250> AgencyUnits;
extern const AgencyUnit AgencyUnitTemplate;
extern BoundedArray<StationRecord, 1, MaxStations> Stations;
extern BoundedArray<EnemyGroup, 1, EnemyGroupCount> EnemyGroups;
extern BoundedArray<WorldNewsEntry, 0, 120> WorldNews;
extern BoundedArray<EnemyMoveEntry, 0, 20> EnemyMovementLog;
extern BoundedArray<BattleStatsEntry, 0, 500> BattleStatsLog;
extern BoundedArray<WorldSituationQuotaEntry, 1, 5> WorldSituationQuota;
extern BoundedArray<TenderRecord, 1, 10> Tenders;
// The current directory at start-up; data paths are relative to it.
extern std::string GameFolder;

// Experience level of a number of experience points.
constexpr u8 LevelForExperience(u16 experience) {
    return static_cast<u8>(experience / ExperiencePerLevel);
}
