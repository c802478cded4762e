/*
 * Holds the one shared battle grid and the strength arithmetic that the combat rolls compare.
 */
#include "combat/battle_grid.h"

#include "core/combat_setup.h"
#include "core/unit_type.h"

BoundedArray<BattleHalf, 1, 2> BattleGrid;

BattleCell& CellAt(const BattleField& field) {
    return BattleGrid[field.Half][field.Depth][field.Lane];
}

void ClearBattleGrid() {
    ForEachField([](BattleField f) {
        BattleCell& cell = CellAt(f);
        // Assigning a fresh cell also zeroes X and Y, so the positions must be laid out again
        // afterwards.
        cell = BattleCell{};
        cell.Colour = f.Half == 1 ? ColourBlue : ColourRed;
    });
}

u8 FieldStrengthCategory(u16 unitType) {
    const UnitType& type = UnitCatalogue[unitType];
    if (type.Category == 4 && (type.Subcategory == 1 || type.Subcategory == 2)) return 1;
    return CombatSetup.CombatCategory;
}

u8 StrengthIn(const Strengths& strengths, u8 category) {
    return Strengths::Contains(category) ? strengths[category] : 0;
}

// Each point adds one percent of the base, rounded toward zero: strength 20 with 5 points gives
// 200 + 10 = 210.
i32 CombatValue(i32 strength, i32 points) {
    return strength * 10 + (strength * points) / 10;
}
