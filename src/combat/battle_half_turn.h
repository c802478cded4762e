// One half-turn of a side: the leading unit of each lane advances, attacks,
// converts or breaks through to the enemy headquarters.
#pragma once

#include "combat/battle_grid.h"

void ResolveSideMoves(u8 side);
// The mover strikes the opposing headquarters.
void ResolveBreakthrough(const BattleField& mover);
// A breakthrough lost, won or routed the attacker.
bool BattleDecided();
