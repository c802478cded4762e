// The tables behind the battle's damage and conversion rolls.
#pragma once

#include "core/game_records.h"

// The damage result for the two combat values and a draw r of 0..99: -6..+1,
// its absolute value being the damage done.
i32 DamageForDraw(i32 attackerValue, i32 defenderValue, i32 r);

// The chance in percent that a conversion succeeds, by the difference of the
// two combat values.
i32 ConversionChance(i32 difference);

// Experience points an attack earns: 3 for a destroyed defender, else by the damage.
u8 ExperienceForAttack(u32 outcome, i32 damage);
