/*
 * Gathers the figures and names shown for a battle unit, reading the cell first and then the
 * agency slot or the catalogue.
 */
#include "combat/unit_info_panel.h"

#include "core/combat_setup.h"

InfoCardValues BattleInfoValues(const BattleField& field) {
    const BattleCell& cell = CellAt(field);
    InfoCardValues values;
    values.TypeNumber = cell.Unit;
    values.Maximum = UnitCatalogue[cell.Unit].Strength;
    if (cell.Owner == OwnerPlayer) {
        const AgencyUnit& unit = AgencyUnits[cell.Roster];
        values.Current = unit.Strength;
        values.Experience = unit.Experience;
        return values;
    }
    values.Current = values.Maximum;
    // A battle tracks one strength per computer unit, so just that entry is replaced; a category
    // outside the range leaves the catalogue values as they are.
    if (Strengths::Contains(CombatSetup.CombatCategory))
        values.Current[CombatSetup.CombatCategory] = cell.Strength;
    values.Experience = cell.Points;
    return values;
}

UnitNames FormatUnitNames(u16 unitType) {
    const UnitType& type = UnitCatalogue[unitType];
    return {type.Name.Str().substr(0, 25), SubcategoryNameOf(type).substr(0, 25)};
}
