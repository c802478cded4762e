/*
 * Scans the agency's roster for cargo planes, passing over empty slots, which have type number 0.
 */
#include "combat/cargo_planes.h"

#include "core/unit_type.h"

bool IsCargoPlaneType(u16 unitType) {
    const UnitType& type = UnitCatalogue[unitType];
    return type.Category == 3 && type.Subcategory == 2;
}

u8 FindLargestCargoPlane() {
    u8 best = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot) {
        const AgencyUnit& unit = AgencyUnits[slot];
        if (unit.TypeNumber == 0 || !IsCargoPlaneType(unit.TypeNumber)) continue;
        // While best is 0 no plane has been found, so the first one is taken without a comparison.
        // The strict comparison then keeps the lower slot on a tie.
        if (best == 0 ||
            UnitCatalogue[unit.TypeNumber].Capacity > UnitCatalogue[AgencyUnits[best].TypeNumber].Capacity)
            best = static_cast<u8>(slot);
    }
    return best;
}

bool HasSpareCargoPlane() {
    int planes = 0;
    for (int slot = 1; slot <= MaxAgencyUnits; ++slot)
        if (AgencyUnits[slot].TypeNumber != 0 && IsCargoPlaneType(AgencyUnits[slot].TypeNumber)) ++planes;
    return planes > 1;
}
