// What the battle's info panel shows of the unit on a field, and the names
// of a unit type as the battle cards write them.
#pragma once

#include "campaign/unit_card_rules.h"
#include "combat/battle_grid.h"

#include <string>

// A player unit's current strengths and experience from its agency slot; a
// computer unit's catalogue strengths with the battle's strength taken from
// the field, and the field's points. The full values are the catalogue's.
InfoCardValues BattleInfoValues(const BattleField& field);

struct UnitNames {
    std::string Name;        // the catalogue name, at most 25 characters
    std::string Subcategory; // its subcategory's name, at most 25 characters
};
UnitNames FormatUnitNames(u16 unitType);
