/*
 * Decides which agency units may fight, lists them in DeployList and copies them onto the field.
 * Entry 0 carries the count, and the remaining entries refer to units by their AgencyUnits slot.
 * The list has to be built before units are deployed from it.
 */
#include "combat/deploy_list.h"

#include "combat/cargo_planes.h"
#include "core/combat_setup.h"
#include "core/unit_type.h"

BoundedArray<DeployEntry, 0, DeploySlotCount> DeployList;

bool IsDeployable(int slot) {
    const AgencyUnit& unit = AgencyUnits[slot];
    if (unit.TypeNumber == 0) return false;
    // Outside a station battle only units with station country 0 qualify.
    const u8 wantedPlace = CombatSetup.StationBattle ? CombatSetup.Place : 0;
    if (unit.StationCountry != wantedPlace) return false;
    const UnitType& type = UnitCatalogue[unit.TypeNumber];
    // These are the type's catalogue strengths, not the unit's current ones. Strength 1 also
    // admits a unit to categories 2 and 4.
    const Strengths& s = type.Strength;
    switch (CombatSetup.CombatCategory) {
    case 2: return s[2] > 0 || s[1] > 0;
    case 3: return s[3] > 0;
    case 4: return s[4] > 0 || s[1] > 0;
    case 5:
        if (type.Category != 3 || s[5] == 0) return false;
        // The largest cargo plane carries the headquarters.
        if (type.Subcategory == 2) return HasSpareCargoPlane() && FindLargestCargoPlane() != slot;
        return true;
    default: return false;
    }
}

void BuildDeployList() {
    // X and Y are kept, since the strip's layout sets them separately.
    for (int k = 0; k <= DeploySlotCount; ++k) {
        DeployList[k].Unit = 0;
        DeployList[k].Roster = 0;
    }
    u16 count = 0;
    for (int slot = 1; slot <= MaxAgencyUnits && count < DeploySlotCount; ++slot) {
        if (!IsDeployable(slot)) continue;
        ++count;
        DeployList[count].Unit = AgencyUnits[slot].TypeNumber;
        DeployList[count].Roster = static_cast<u16>(slot);
    }
    DeployList[0].Unit = count;
    CombatSetup.DeployableCount = count;
}

DeployRefusal DeployUnit(u16 roster, const BattleField& field) {
    if (field.Half != OwnerPlayer) return DeployRefusal::EnemyHalf;
    BattleCell& cell = CellAt(field);
    if (cell.Unit != 0) return DeployRefusal::Occupied;
    // Eligibility is not tested again here, so roster must come from the list.
    const AgencyUnit& unit = AgencyUnits[roster];
    cell.Unit = unit.TypeNumber;
    cell.Strength = unit.Strength[FieldStrengthCategory(unit.TypeNumber)];
    cell.Level = static_cast<i8>(unit.Level);
    cell.Points = unit.Experience;
    cell.Roster = roster;
    cell.Owner = OwnerPlayer;
    // The entry is blanked in place: later entries do not move up and the count stays, which keeps
    // scroll positions valid.
    for (int k = 1; k <= DeployList[0].Unit; ++k)
        if (DeployList[k].Roster == roster) DeployList[k] = {DeployList[k].X, DeployList[k].Y, 0, 0};
    return DeployRefusal::None;
}
