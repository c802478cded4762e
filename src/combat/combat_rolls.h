// The battle's two rolls: damage (also against a headquarters) and conversion.
#pragma once

#include "core/game_records.h"

// The damage result -6..+1 of an attack; its absolute value is the damage.
// The levels take no part; only the low byte of the points counts.
i32 RollDamage(i32 attackerStrength, i32 attackerLevel, u16 attackerPoints, u16 defenderPoints,
               i32 defenderLevel, i32 defenderStrength);

// Whether a secretary converts the defender. Aircraft are never converted.
bool RollConversion(i32 attackerStrength, i32 attackerLevel, u16 attackerPoints, i32 defenderStrength,
                    i32 defenderLevel, u16 defenderPoints, u16 defenderUnit);
