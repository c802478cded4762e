/*
 * Settles an encounter the player did not fight: payment, a passive group's departure, then the
 * aftermath. DeclineApplied lets this happen once; while it is set, a further call only records
 * the result again, so the demand is not charged twice.
 */
#include "combat/encounter_decline.h"

#include "campaign/enemy_movements.h"
#include "combat/cash.h"
#include "combat/encounter_aftermath.h"
#include "core/combat_setup.h"

bool DeclineApplied = false;

void ApplyEncounterDeclined() {
    CombatSetup.BattleResult = BattleDeclined;
    if (DeclineApplied) return;
    DeclineApplied = true;
    const u16 event = CombatSetup.Event;
    const bool groupMet = event >= 301 && event <= 304;
    const bool passiveGroup = groupMet && !CombatSetup.ComputerAttacks;
    // A payment is made in full, even into debt.
    if (event == 21 || event == 202 || event == 43 || event == 206)
        AddCash(-static_cast<std::int64_t>(CombatSetup.DemandAmount));
    if (passiveGroup && CombatSetup.GroupNumber != 0)
        EnemyGroups[CombatSetup.GroupNumber].Location = PickGroupDestination(CombatSetup.GroupNumber, 1);
    // Events 42, 47 and 48 are let go without any payment.
    switch (event) {
    case 21:
    case 42:
    case 43:
    case 47:
    case 48:
    case 202:
    case 206: EncounterAftermath(AftermathLetGo, BattleDeclined); break;
    default: EncounterAftermath(passiveGroup ? AftermathLetGo : AftermathDeclined, BattleDeclined); break;
    }
}
