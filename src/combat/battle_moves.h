// How units move over the battlefield: the leading unit of a lane, the field
// in front of it, and the three ways a unit changes fields.
#pragma once

#include "combat/battle_grid.h"

// The side's deepest unit in the opponent's half, else its front-most unit in
// its own half; NoField when the side has no unit in the lane.
BattleField FindLeadingUnitInLane(u8 side, u8 lane);

struct TargetCell {
    BattleField Field; // NoField when the target lies beyond the enemy rear
    bool BeyondRear = false;
    bool Occupied = false;
};
// The field a unit of the side standing on the given field moves to next.
TargetCell ComputeTargetCell(u8 half, u8 depth, u8 lane, u8 side);

// The field after the given one in the side's direction of march; NoField past the rear.
BattleField FieldBehind(const BattleField& field, u8 side);

// The turn's movement: the unit takes its field's colour along.
void MoveUnitToCell(const BattleField& from, const BattleField& to);
// Exchanges two fields' records, colours included (not their places).
void SwapUnits(const BattleField& a, const BattleField& b);
// A rearrangement between turns, or off the field when the target is NoField
// (then only shown). The colours stay where they are.
void UnitLeaveField(const BattleField& from, const BattleField& to, u16 toUnit);
