/*
 * Copies the player's remaining headquarters strength into the station, escort unit or character
 * that supplied it, in the strength of the battle's category. It reads CombatSetup, so it has to
 * run before that is set up for another battle.
 */
#include "combat/headquarters.h"

#include "core/combat_setup.h"
#include "core/country_record.h"

namespace {

// The escort battles whose headquarters is the agency's own character.
bool CharacterCarriesHeadquarters(u8 category, u8 code) {
    switch (category) {
    case 2: return code == 21 || (code >= 27 && code <= 29);
    case 3: return code == 31 || (code >= 37 && code <= 39);
    case 4: return code == 41 || code == 42 || code == 43 || (code >= 47 && code <= 49);
    default: return false;
    }
}

} // namespace

void WriteBackHeadquarters() {
    const u8 category = CombatSetup.CombatCategory;
    const u8 strength = CombatSetup.PlayerSide.Headquarters;
    if (CombatSetup.StationBattle) {
        const u8 slot = Countries[CombatSetup.Place].AgencyStationSlot;
        // Slot 0 means the country has no station, and nothing is written.
        if (slot != 0) Stations[slot].Strength[category] = strength;
        return;
    }
    if (category == 5)
        AgencyUnits[CombatSetup.PlayerSide.RosterIndex].Strength[5] = strength;
    else if (CharacterCarriesHeadquarters(category, CombatSetup.EncounterCode))
        AgencyUnits[0].Strength[category] = strength;
}
