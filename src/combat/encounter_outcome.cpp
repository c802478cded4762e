/*
 * Sorts the current event into one of four outcome classes, fixed events by number, groups also by
 * CombatSetup.ComputerAttacks.
 */
#include "combat/encounter_outcome.h"

#include "core/combat_setup.h"

u8 OutcomeClassForEvent() {
    const u16 event = CombatSetup.Event;
    switch (event) {
    case 21:
    case 31:
    case 38:
    case 39:
    case 42:
    case 43:
    case 45:
    case 46:
    case 47:
    case 48:
    case 49: return OutcomeLeaveCountry;
    case 52:
    case 53:
    case 54: return OutcomeTurnBack;
    default: break;
    }
    // An aggressive group gives OutcomeStation; a defensive one gives OutcomeTurnBack.
    if (event >= 101 && event <= 104) return CombatSetup.ComputerAttacks ? OutcomeStation : OutcomeTurnBack;
    if (event >= 201 && event <= 206) return OutcomeStation;
    if (event >= 301 && event <= 304)
        return CombatSetup.ComputerAttacks ? OutcomeLeaveCountry : OutcomeNothing;
    return OutcomeNothing;
}
