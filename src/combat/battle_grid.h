// The battlefield: two halves of three depths by three lanes. Half 1 is the
// player's (left), half 2 the computer's; depth 0 faces the middle line.
#pragma once

#include "core/game_records.h"

constexpr u8 OwnerPlayer = 1;
constexpr u8 OwnerComputer = 2;
constexpr u8 OwnerEmpty = 100;
constexpr u8 ColourBlue = 1;
constexpr u8 ColourRed = 2;
constexpr u8 NoBackgroundSlot = 100;
// A computer unit's roster is this plus its level; the unit card reads it as a rank.
constexpr u16 ComputerRosterBase = 240;

struct BattleCell {
    u16 X = 0;
    u16 Y = 0;
    u16 Unit = 0; // catalogue number; 0 empty
    u8 BackgroundSlot = NoBackgroundSlot;
    u8 Strength = 0;
    i8 Level = 0;
    u16 Points = 0;
    u8 Acted = 0;
    u8 Owner = OwnerEmpty;
    u16 Roster = 0;
    u8 Colour = 0; // which side last held the field

    friend bool operator==(const BattleCell&, const BattleCell&) = default;
};

// A place on the field; (0, 0, 0) names no field.
struct BattleField {
    u8 Half = 0;
    u8 Depth = 0;
    u8 Lane = 0;

    bool Exists() const { return Half != 0; }
    friend bool operator==(const BattleField&, const BattleField&) = default;
};
constexpr BattleField NoField{};

using BattleHalf = BoundedArray<BoundedArray<BattleCell, 1, 3>, 0, 2>;
extern BoundedArray<BattleHalf, 1, 2> BattleGrid;

BattleCell& CellAt(const BattleField& field);

// Every field empty, half 1 blue and half 2 red.
void ClearBattleGrid();

// Calls visit(field) for every field in the order half 1..2, depth 0..2, lane 1..3.
template <class Visit> void ForEachField(Visit visit) {
    for (u8 h = 1; h <= 2; ++h)
        for (u8 d = 0; d <= 2; ++d)
            for (u8 l = 1; l <= 3; ++l) visit(BattleField{h, d, l});
}

constexpr u8 OpponentOf(u8 side) {
    return side == OwnerPlayer ? OwnerComputer : OwnerPlayer;
}

// The strength a unit of this type fights with on the field: Convert for the
// converting kinds (secretaries and escorts), else the battle's category.
u8 FieldStrengthCategory(u16 unitType);

// A strength in a combat category; 0 for an encounter without one.
u8 StrengthIn(const Strengths& strengths, u8 category);

// The combat value of a side in a roll, from its strength and experience points.
i32 CombatValue(i32 strength, i32 points);
