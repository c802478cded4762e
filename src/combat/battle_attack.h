// One unit fighting another: the attack and its damage, the experience it
// earns, and a secretary's conversion of the defender.
#pragma once

#include "combat/battle_grid.h"

constexpr u32 DefenderDestroyed = 0;
constexpr u32 DefenderPushedBack = 1;
constexpr u32 DefenderDamaged = 2;

struct AttackResult {
    u32 Outcome = DefenderDamaged;
    i32 Damage = 0;
};

void ResolveAttack(const BattleField& attacker, const BattleField& defender, AttackResult& result);
// Destroys the unit on a field: the loss is recorded and reported to the
// mission, a player unit leaves the agency, and the field is emptied.
void DestroyUnitOnField(const BattleField& field);
void AwardExperience(const BattleField& field, const AttackResult& result);
// Gives the converted unit on the field to the side; false when the agency
// has no free slot for it (it then stays where it was).
bool CaptureConvertedUnit(u8 side, const BattleField& field, u16 unit);
// Writes a player unit's field strength back to its roster slot.
void WriteBackFieldStrength(const BattleField& field);
