/*
 * Turns strengths and experience points into combat values and draws the damage or the success of
 * a conversion from them. The level parameters have no influence on either roll.
 */
#include "combat/combat_rolls.h"

#include "combat/battle_grid.h"
#include "combat/combat_tables.h"
#include "core/random_numbers.h"
#include "core/unit_type.h"

i32 RollDamage(i32 attackerStrength, i32 /*attackerLevel*/, u16 attackerPoints, u16 defenderPoints,
               i32 /*defenderLevel*/, i32 defenderStrength) {
    const i32 vA = CombatValue(attackerStrength, attackerPoints & 0xFF);
    const i32 vD = CombatValue(defenderStrength, defenderPoints & 0xFF);
    Randomize();
    return DamageForDraw(vA, vD, Random(100));
}

bool RollConversion(i32 attackerStrength, i32 /*attackerLevel*/, u16 attackerPoints, i32 defenderStrength,
                    i32 /*defenderLevel*/, u16 defenderPoints, u16 defenderUnit) {
    // Units of category 3 cannot be converted; the roll ends before the generator is seeded.
    if (UnitCatalogue[defenderUnit].Category == 3) return false;
    const i32 d =
        CombatValue(attackerStrength, attackerPoints) - CombatValue(defenderStrength, defenderPoints);
    SeedRandomFromClock(GameState.Day + GameState.Hour + 7u * GameState.Minute);
    // The comparison is strict, so a chance of 30 succeeds on 29 and fails on 30.
    return RandomInt(1, 100) < ConversionChance(d);
}
