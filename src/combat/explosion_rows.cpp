/*
 * Picks the explosion row and frame pause from a two-digit key, ten times the category plus the
 * subcategory: category 4, subcategory 3 gives 43.
 */
#include "combat/explosion_rows.h"

#include "core/unit_type.h"

namespace {
int Kind(u16 unitType) {
    const UnitType& type = UnitCatalogue[unitType];
    return type.Category * 10 + type.Subcategory;
}
} // namespace

int AttackExplosionRow(u16 attackerType) {
    const int kind = Kind(attackerType);
    if (kind == 41 || kind == 42) return 2;
    if (kind == 43) return 1;
    if (kind >= 54 && kind <= 56) return 3;
    return 0;
}

// Differs from AttackExplosionRow in that kinds 34 and 53 also get row 3.
int BreakthroughExplosionRow(u16 moverType) {
    const int kind = Kind(moverType);
    if (kind == 41 || kind == 42) return 2;
    if (kind == 43) return 1;
    if (kind == 34 || (kind >= 53 && kind <= 56)) return 3;
    return 0;
}

int AttackFramePause(u16 attackerType) {
    return Kind(attackerType) == 43 ? 141 : 100;
}
