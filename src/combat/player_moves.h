// The player's rearrangement between turns: a unit picked on a blue field is
// dropped on another blue field.
#pragma once

#include "combat/battle_grid.h"

enum class MoveRefusal { None, EnemyUnit, RedField };
constexpr const char* EnemyUnitPickText = "YOU CANT MOVE ENEMY UNITS";
constexpr const char* RedFieldDropText = "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS";

// A field holding a unit on red may not be picked up; any other field may.
MoveRefusal CheckFieldPick(const BattleField& picked);
// Drops what was picked: onto a player unit the two fields are exchanged,
// onto any other blue field the unit moves there. Dropping on no field or
// on the picked field itself does nothing.
MoveRefusal DropPickedField(const BattleField& picked, const BattleField& drop);
