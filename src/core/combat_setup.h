// The description of the current encounter and battle.
#pragma once

#include "core/game_records.h"

struct EnemyStack {
    u8 Category = 0;
    u8 Count = 0;
    u16 UnitType = 0;

    // Compares every field, so a field added later takes part without an edit here.
    friend bool operator==(const EnemyStack&, const EnemyStack&) = default;
};

struct CombatSide {
    ShortString<20> Name;
    ShortString<20> Title;
    u8 PictureKind = 0; // 1 a unit picture, 2 a building picture
    u16 PictureId = 0;
    u8 Headquarters = 0;
    u8 RosterIndex = 0;

    friend bool operator==(const CombatSide&, const CombatSide&) = default;
};

struct CombatSetupRecord {
    u16 Event = 0;
    u8 CombatCategory = 0;
    u8 EncounterCode = 0;
    u8 Place = 0;
    u8 SecondCountry = 0;
    u8 PlayerSideKind = 0;
    // Stacks are numbered from 1 to 3, not from 0.
    BoundedArray<EnemyStack, 1, 3> EnemyStacks;
    // Starts at 0, which equals BattleOpen, so a fresh record counts as undecided until one of the
    // result constants below is stored.
    u8 BattleResult = 0;
    u16 DeployableCount = 0;
    u8 ComputerAttacks = 0;
    u8 StationBattle = 0;
    u8 GroupNumber = 0;
    CombatSide PlayerSide;
    CombatSide ComputerSide;
    i32 DemandAmount = 0;
    u8 StationSlot = 0;
    u8 TurnNumber = 0;

    // Goes down into the enemy stacks and both sides, so two setups are equal when nothing in them
    // differs.
    friend bool operator==(const CombatSetupRecord&, const CombatSetupRecord&) = default;
};

// Battle results shared by the dialog, the battle and the aftermath.
constexpr u8 BattleOpen = 0;
constexpr u8 BattleDeclined = 20;
constexpr u8 BattleLost = 200;
constexpr u8 BattleWon = 210;
constexpr u8 BattleBrokeThrough = 220;

extern CombatSetupRecord CombatSetup;
// Const, so a changed setup has to be a copy of it.
extern const CombatSetupRecord CombatSetupTemplate;
