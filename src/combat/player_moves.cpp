/*
 * Applies the player's rearrangement of units, first checking the pick and then the drop.
 */
#include "combat/player_moves.h"

#include "combat/battle_moves.h"

MoveRefusal CheckFieldPick(const BattleField& picked) {
    const BattleCell& cell = CellAt(picked);
    if (cell.Unit != 0 && cell.Colour == ColourRed) return MoveRefusal::EnemyUnit;
    return MoveRefusal::None;
}

// The picked field is not checked again here, so CheckFieldPick must have accepted it first.
MoveRefusal DropPickedField(const BattleField& picked, const BattleField& drop) {
    if (!drop.Exists() || drop == picked) return MoveRefusal::None;
    const BattleCell& target = CellAt(drop);
    if (target.Colour == ColourRed) return MoveRefusal::RedField;
    // Red fields are already refused, leaving blue fields with or without a player unit.
    if (target.Owner == OwnerPlayer)
        SwapUnits(picked, drop);
    else
        UnitLeaveField(picked, drop, target.Unit);
    return MoveRefusal::None;
}
